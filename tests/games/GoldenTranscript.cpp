// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoldenTranscript.h"

#include "ScriptLine.h"
#include "Simulator.h"
#include "StateSnapshot.h"

#include <cstdio>
#include <sstream>

namespace tarvex::games {

namespace {

// Replays a script in a simulator, writes what it shows as lines of text, and compares such lines
// with stored ones. A snapshot is taken after each event and set against the one before, so an
// event's line carries just its messages and changed values; full listings at the start and at
// every FullEvery-th event give the whole state. The comparison splits differing lines back into
// names and values, so the layout written here and the parsing in Split must change together.
constexpr std::size_t LineWidth = 100;

// The board number is written as 16 hex digits, the others in decimal. The cast to unsigned gives
// a negative value its full bit pattern: 255 becomes 00000000000000ff, -1 sixteen f's. The 17th
// char is the terminating zero.
std::string NumberText(std::size_t index, std::int64_t value) {
    if (index != check::BoardNumber())
        return std::to_string(value);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(static_cast<std::uint64_t>(value)));
    return hex;
}

// The quotes let Split read a text with blanks as one value, and make an empty text visible as "".
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The grids' values are listed row by row in a full listing; the other
// numbers as name=value.
bool IsGridCell(const std::string& name) {
    // A name that begins with Cell but has no bracket is no grid cell and is listed as name=value.
    return name.rfind("Cell", 0) == 0 && name.find('(') != std::string::npos;
}

// Fills lines greedily and empties `tokens`, so the caller can go on collecting in the same
// vector. No tokens give no line, and a token longer than LineWidth is kept whole on its own line.
void AppendWrapped(std::vector<std::string>& lines, std::vector<std::string>& tokens) {
    std::string line;
    for (const auto& token : tokens) {
        // The 1 is the blank between tokens: after 90 characters a token of 9 still fits, making
        // 100, and one of 10 starts a new line.
        if (!line.empty() && line.size() + 1 + token.size() > LineWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "  " : " ") + token;
    }
    if (!line.empty())
        lines.push_back(line);
    tokens.clear();
}

// Relies on the order of NumberNames: a grid's cells must come row by row with the column running
// from 0 to GridSize - 1, since column 0 starts a row's line and the last column writes it.
void FullListing(std::vector<std::string>& lines, const std::string& title,
                 const check::Snapshot& s) {
    const auto& names = check::NumberNames();
    lines.push_back("= " + title);
    std::vector<std::string> tokens;
    std::string gridRow;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!IsGridCell(names[i])) {
            tokens.push_back(names[i] + "=" + NumberText(i, s.Numbers[i]));
            continue;
        }
        // Writes the plain numbers collected so far ahead of the grid, to keep the order of the
        // names; for the cells that follow there is nothing left to write.
        AppendWrapped(lines, tokens);
        // "CellState(c,r)": a new row starts at column 0.
        const std::string grid = names[i].substr(0, names[i].find('('));
        const std::string cr = names[i].substr(grid.size() + 1);
        const std::string col = cr.substr(0, cr.find(','));
        // For "CellState(3,5)" `cr` is "3,5)", so the column is "3"; the length 4 - 1 - 2 = 1
        // leaves out the comma and the closing bracket and gives row "5".
        const std::string row = cr.substr(cr.find(',') + 1, cr.size() - cr.find(',') - 2);
        if (col == "0")
            gridRow = "  " + grid + " row " + row + ":";
        // Appended piece by piece: GCC 12 at -O3 takes "literal" + std::string
        // for overlapping copies (a false -Wrestrict).
        gridRow += ' ';
        gridRow += std::to_string(s.Numbers[i]);
        if (col == std::to_string(GridSize - 1))
            lines.push_back(gridRow);
    }
    for (std::size_t e = 0; e < s.Edits.size(); ++e)
        tokens.push_back(std::string(check::EditNames[e]) + "=" + Quoted(s.Edits[e]));
    AppendWrapped(lines, tokens);
}

// Every entry starts with a blank, which together with the colon of the event's line makes the ":
// " that Split looks for. Equal snapshots give an empty text.
std::string Changes(const check::Snapshot& before, const check::Snapshot& after) {
    const auto& names = check::NumberNames();
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (before.Numbers[i] != after.Numbers[i])
            text += " " + names[i] + "=" + NumberText(i, after.Numbers[i]);
    for (std::size_t e = 0; e < after.Edits.size(); ++e)
        if (before.Edits[e] != after.Edits[e]) {
            text += ' ';
            text += check::EditNames[e];
            text += '=';
            text += Quoted(after.Edits[e]);
        }
    return text;
}

// The messages the driver printed since `from`: its JSON lines {"Message":"..."}.
std::string NewMessages(const std::string& out, std::size_t from) {
    std::string text;
    const std::string key = "{\"Message\":\"";
    for (std::size_t at = out.find(key, from); at != std::string::npos;
         at = out.find(key, at + 1)) {
        // The text is copied as it stands in the JSON, up to the closing "} of its line, so any
        // JSON escapes stay in the transcript.
        const std::size_t start = at + key.size();
        text += " Message=" + Quoted(out.substr(start, out.find("\"}", start) - start));
    }
    return text;
}

// The counters are read as the window's text, not from the game's numbers, so the transcript holds
// what is displayed. The canvas goes in as a hash, one value for the whole picture.
check::Snapshot Observe(const sim::Simulator& simulator) {
    const auto& window = simulator.Window();
    const std::array<std::string, 3> edits{window.EditText(CounterField::Edit1),
                                           window.EditText(CounterField::Edit2),
                                           window.EditText(CounterField::Edit3)};
    const Game& game = simulator.State();
    return check::TakeSnapshot(game, edits, check::BoardHash(game.Image1Canvas));
}

using Tokens = std::vector<std::pair<std::string, std::string>>;

// Gives the first match, or null; the pointer is good only while `tokens` lives unchanged.
const std::string* Find(const Tokens& tokens, const std::string& name) {
    for (const auto& [n, value] : tokens)
        if (n == name)
            return &value;
    return nullptr;
}

// "name=value" tokens of one line, in their order; a quoted value may hold blanks.
Tokens Split(const std::string& line) {
    Tokens tokens;
    // "  CellState row 5: 1 1 2 ...": one grid row of a full listing.
    const std::size_t rowAt = line.find(" row ");
    // Gives the cells the names that Changes uses: "  CellState row 5: 1 1 2" becomes
    // CellState(0,5)=1, CellState(1,5)=1 and CellState(2,5)=2.
    if (line.rfind("  Cell", 0) == 0 && rowAt != std::string::npos) {
        const std::string grid = line.substr(2, rowAt - 2);
        const std::size_t colon = line.find(':');
        const std::string row = line.substr(rowAt + 5, colon - rowAt - 5);
        std::istringstream values(line.substr(colon + 1));
        int col = 0;
        for (std::string value; values >> value; ++col)
            tokens.emplace_back(grid + "(" + std::to_string(col) + "," + row + ")", value);
        return tokens;
    }
    // Skips the event's number and script text; a line without ": ", such as the plain numbers of
    // a listing, is read from its beginning.
    std::size_t at = line.find(": ");
    at = at == std::string::npos ? 0 : at + 2;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        const std::size_t eq = line.find('=', at);
        if (eq == std::string::npos)
            break;
        const std::string name = line.substr(at, eq - at);
        std::size_t end = eq + 1;
        if (end < line.size() && line[end] == '"')
            end = line.find('"', end + 1) + 1;
        else
            end = line.find(' ', end);
        // An unquoted last value ends in npos; a missing closing quote gives npos + 1, which wraps
        // to 0. Both take the rest of the line.
        if (end == std::string::npos || end == 0)
            end = line.size();
        tokens.emplace_back(name, line.substr(eq + 1, end - eq - 1));
        at = end;
    }
    return tokens;
}

} // namespace

// On a line the simulator refuses, sets `error` and returns no lines. Otherwise `error` is left as
// it was, so the caller must pass it in empty.
std::vector<std::string> RecordTranscript(const std::string& game, const std::string& script,
                                          std::string& error) {
    std::ostringstream out;
    std::ostringstream err;
    sim::Simulator simulator(out, err);
    simulator.SetBoardFiles(false);
    std::vector<std::string> lines{"# " + game +
                                   ": what the game shows after every event of its script."};
    check::Snapshot before = Observe(simulator);
    FullListing(lines, "at the start", before);

    std::istringstream in(script);
    int event = 0;
    for (std::string line; std::getline(in, line);) {
        // Skipped lines get no event number, so adding one to a script leaves the transcript as it
        // is. A line that does not parse still goes to RunLine instead of being passed over.
        const auto parsed = sim::ParseScriptLine(line);
        if (parsed.Ok && parsed.Ok->What == sim::ScriptLine::Kind::Skip)
            continue;
        // Must be taken before the event runs: it marks where the event's own messages begin in
        // the output.
        const std::size_t printed = out.str().size();
        if (!simulator.RunLine(line)) {
            error = err.str();
            return {};
        }
        ++event;
        const check::Snapshot after = Observe(simulator);
        std::string changes = NewMessages(out.str(), printed) + Changes(before, after);
        lines.push_back(std::to_string(event) + " " + line + ":" +
                        (changes.empty() ? " nothing changes" : changes));
        if (event % FullEvery == 0)
            FullListing(lines, "after event " + std::to_string(event), after);
        before = after;
    }
    return lines;
}

// Describes only the first differing line, or returns an empty text when all agree. It runs to the
// end of the longer list, so a transcript that stops early or goes on too long differs as well.
std::string CompareTranscript(const std::string& game, const std::vector<std::string>& recorded,
                              const std::vector<std::string>& stored) {
    std::string where = "the start";
    for (std::size_t i = 0; i < recorded.size() || i < stored.size(); ++i) {
        const std::string is = i < recorded.size() ? recorded[i] : "(the end)";
        const std::string was = i < stored.size() ? stored[i] : "(the end)";
        // Lines of a listing start with a blank or =, so a difference in one is reported under the
        // event it follows.
        if (!is.empty() && is[0] != ' ' && is[0] != '#' && is[0] != '=')
            where = "event " + is.substr(0, is.find(':'));
        if (is == was)
            continue;
        // The first value, in the line's order, that is not as the transcript has it.
        std::string field;
        const Tokens want = Split(was);
        const Tokens got = Split(is);
        // Values are looked up by name, so one extra value does not make those after it look
        // wrong: with B=2 stored and A=1 B=2 shown, B is found and A is reported.
        for (std::size_t t = 0; t < want.size() || t < got.size(); ++t) {
            if (t < want.size() && t < got.size() && want[t] == got[t])
                continue;
            if (t < want.size()) {
                const auto* value = Find(got, want[t].first);
                if (value == nullptr || *value != want[t].second) {
                    field = want[t].first + ": the transcript has " + want[t].second +
                            ", the game shows " + (value ? *value : "no change");
                    break;
                }
            }
            if (t < got.size() && Find(want, got[t].first) == nullptr) {
                field = got[t].first + ": the game shows " + got[t].second +
                        ", the transcript has no change";
                break;
            }
        }
        // No field is named when the values agree and the lines differ elsewhere, as in the script
        // text.
        return game + ", " + where + ": " + (field.empty() ? "the line differs" : field) +
               "\n  transcript: " + was + "\n  game:       " + is;
    }
    return {};
}

} // namespace tarvex::games
