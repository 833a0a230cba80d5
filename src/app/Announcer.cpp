// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarvex::app {

namespace {
// A notification whose text is the last thing said. Each announcement
// replaces the text, and the change carries the new words with it, so a
// screen reader hears every one even when the next follows at once.
class AnnouncerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Said();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Read-only text without a caret or a selection.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return Said().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                             int* endOffset) const override {
        *startOffset = *endOffset = -1;
        return {};
    }
    QString textAfterOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                            int* endOffset) const override {
        *startOffset = *endOffset = -1;
        return {};
    }
    // Whatever the boundary, the announcement is one piece.
    QString textAtOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                         int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return Said();
    }
    int characterCount() const override { return static_cast<int>(Said().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    const QString& Said() const { return static_cast<const Announcer*>(widget())->Said(); }
};
} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool accessibleNotification = (Install(), true);
    (void)accessibleNotification;
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Announcer::Announce(const QString& text) {
    const QString before = Text;
    Text = text;
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent changed(this, 0, before, text);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void Announcer::Install() {
    QAccessible::installFactory([](const QString& className, QObject* object) {
        auto* announcer = qobject_cast<Announcer*>(object);
        return className == QLatin1String(Announcer::staticMetaObject.className()) &&
                       announcer != nullptr
                   ? static_cast<QAccessibleInterface*>(new AnnouncerAccessible(announcer))
                   : nullptr;
    });
}

} // namespace tarvex::app
