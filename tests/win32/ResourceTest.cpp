// SPDX-License-Identifier: GPL-3.0-or-later
// The resources of tarvex.exe itself, read from the file as Windows reads
// them: the manifest, the version and the icon.
#include "ProgramVersion.h"
#include "WinText.h"
#include "pictures/Pictures.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// tarvex.exe as wine names it: the build's path on the drive that holds /.
std::wstring ProgramPath() {
    std::wstring path = L"Z:" + tarvex::win32::Widen(TARVEX_EXE_PATH);
    for (auto& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

struct ResourceTest : ::testing::Test {
    HMODULE Program = nullptr;

    void SetUp() override {
        Program = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(Program, nullptr);
    }
    void TearDown() override {
        if (Program != nullptr)
            FreeLibrary(Program);
    }
    std::string Resource(LPCWSTR type, LPCWSTR name) const {
        HRSRC found = FindResourceW(Program, name, type);
        if (found == nullptr)
            return {};
        const auto* data = static_cast<const char*>(LockResource(LoadResource(Program, found)));
        return std::string(data, SizeofResource(Program, found));
    }
};

// The text between <tag ...> and </tag>, or "" when the tag is missing.
std::string Element(const std::string& xml, const std::string& tag) {
    const auto open = xml.find("<" + tag);
    if (open == std::string::npos)
        return {};
    const auto start = xml.find('>', open) + 1;
    return xml.substr(start, xml.find("</" + tag, start) - start);
}

std::wstring VersionString(const std::vector<BYTE>& info, const wchar_t* name) {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
        return {};
    return std::wstring(value, length > 0 ? length - 1 : 0);
}

} // namespace

// Aware of each monitor's density (version 2 where Windows has it), themed
// controls from Common Controls 6, no elevation.
TEST_F(ResourceTest, ManifestAsksForPerMonitorDpiAndCommonControls6) {
    const std::string manifest = Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty());
    EXPECT_EQ(Element(manifest, "dpiAwareness"), "PerMonitorV2, PerMonitor");
    EXPECT_EQ(Element(manifest, "dpiAware"), "true/pm");
    const auto controls = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
    ASSERT_NE(controls, std::string::npos);
    const auto identity = manifest.rfind("<assemblyIdentity", controls);
    const std::string dependency =
        manifest.substr(identity, manifest.find("/>", controls) - identity);
    EXPECT_NE(dependency.find("version=\"6.0.0.0\""), std::string::npos) << dependency;
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
}

// The version resource names the program and its version as the core does.
TEST_F(ResourceTest, VersionResourceNamesTheProgramAndItsVersion) {
    constexpr WORD numbers[] = {TARVEX_VERSION_NUMBERS};
    const std::wstring path = ProgramPath();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(numbers[1], numbers[0])));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(numbers[3], numbers[2])));
    EXPECT_EQ(fixed->dwProductVersionMS, static_cast<DWORD>(MAKELONG(numbers[1], numbers[0])));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    const std::wstring name = tarvex::win32::Widen(tarvex::ProgramName);
    EXPECT_EQ(VersionString(info, L"ProductName"), name);
    EXPECT_EQ(VersionString(info, L"FileDescription"), name);
    EXPECT_EQ(VersionString(info, L"ProductVersion"), tarvex::win32::Widen(tarvex::ProgramVersion));
    EXPECT_EQ(VersionString(info, L"FileVersion"), tarvex::win32::Widen(TARVEX_FILE_VERSION_TEXT));
    EXPECT_EQ(VersionString(info, L"OriginalFilename"), L"tarvex.exe");
}

// The icon holds an image for each size Windows draws it at, 16, 24, 32, 48
// and 256 pixels and those of 125 % and 200 % (20, 40, 64), and each is the
// pixel art drawn at its size without blending (the 256-pixel one a PNG).
TEST_F(ResourceTest, IconHoldsEachSizeCrisp) {
#pragma pack(push, 2)
    struct GroupEntry {
        BYTE Width, Height, Colours, Reserved;
        WORD Planes, BitCount;
        DWORD Bytes;
        WORD Id;
    };
#pragma pack(pop)
    const std::string group = Resource(MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(1)); // RT_GROUP_ICON
    ASSERT_GE(group.size(), 6u);
    const auto count = static_cast<std::size_t>(static_cast<unsigned char>(group[4]));
    ASSERT_EQ(group.size(), 6 + count * sizeof(GroupEntry));
    std::vector<int> sizes;
    for (std::size_t i = 0; i < count; ++i) {
        GroupEntry entry{};
        std::memcpy(&entry, group.data() + 6 + i * sizeof(GroupEntry), sizeof(entry));
        sizes.push_back(entry.Width == 0 ? 256 : entry.Width);
        EXPECT_EQ(entry.BitCount, 32);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));

    for (const int size : sizes) {
        SCOPED_TRACE(size);
        auto* icon =
            static_cast<HICON>(LoadImageW(Program, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAPINFO bits{};
        bits.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bits.bmiHeader.biWidth = size;
        bits.bmiHeader.biHeight = -size;
        bits.bmiHeader.biPlanes = 1;
        bits.bmiHeader.biBitCount = 32;
        std::vector<std::uint32_t> colour(static_cast<std::size_t>(size * size));
        HDC dc = GetDC(nullptr);
        EXPECT_EQ(GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(size), colour.data(), &bits,
                            DIB_RGB_COLORS),
                  size);
        ReleaseDC(nullptr, dc);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
        const auto expected =
            tarvex::pictures::Resized(tarvex::pictures::IconPicture(), size, size);
        int wrong = 0;
        for (std::size_t i = 0; i < colour.size(); ++i) {
            const auto p = expected.Pixels[i];
            const auto argb =
                static_cast<std::uint32_t>((p.A << 24) | (p.R << 16) | (p.G << 8) | p.B);
            wrong += (p.A == 0 ? colour[i] >> 24 : colour[i]) != (p.A == 0 ? 0 : argb);
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The header says what the program needs, Windows 10, so that an older
// Windows names the version it lacks instead of failing to load it; and that
// it is a program with windows, for 64-bit Windows.
TEST(ProgramHeaderTest, AsksForWindows10) {
    std::ifstream file(TARVEX_EXE_PATH, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    IMAGE_DOS_HEADER dos{};
    ASSERT_GE(bytes.size(), sizeof(dos));
    std::memcpy(&dos, bytes.data(), sizeof(dos));
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    IMAGE_NT_HEADERS64 nt{};
    const auto at = static_cast<std::size_t>(dos.e_lfanew);
    ASSERT_GE(bytes.size(), at + sizeof(nt));
    std::memcpy(&nt, bytes.data() + at, sizeof(nt));
    ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(nt.FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    const IMAGE_OPTIONAL_HEADER64& header = nt.OptionalHeader;
    EXPECT_EQ(header.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    EXPECT_EQ(header.MajorSubsystemVersion, 10);
    EXPECT_EQ(header.MinorSubsystemVersion, 0);
    EXPECT_EQ(header.MajorOperatingSystemVersion, 10);
    EXPECT_EQ(header.MinorOperatingSystemVersion, 0);
}
