#pragma once

// Every picture and sound the book loads, by file name and pixel size.
// The generator writes exactly these files; the asset tests check them.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct ImageAsset {
    std::string file;
    int width = 0;
    int height = 0;
};

struct SoundAsset {
    std::string_view file;
    double minSeconds = 0;
    double maxSeconds = 0;
};

struct PixelRect {
    int width = 0;
    int height = 0;
    int centreX = 0;
    int centreY = 0;
};

// Letter pages 4..31 carry the alphabet in order; the picture is centred on
// the page at `rect`.
struct LetterAsset {
    int page = 0;
    std::string_view name;
    char32_t codepoint = 0;
    PixelRect rect;
    // Drawn above the child's paint: a hollow outline, so the paint shows inside it.
    bool hollow = false;
};

inline constexpr std::array<LetterAsset, 28> kLetters{{
    {4, "copieaaa", U'\u0627', {188, 1008, 1026, 694}, true},  // alif
    {5, "alphabetb", U'\u0628', {778, 768, 1027, 694}},        // ba
    {6, "taa", U'\u062A', {632, 632, 1060, 665}},              // ta
    {7, "alphabetth", U'\u062B', {652, 798, 1086, 626}},       // tha
    {8, "alphabetj", U'\u062C', {566, 908, 1082, 698}},        // jim
    {9, "alphabeth", U'\u062D', {618, 990, 1082, 725}},        // ha
    {10, "alphabekh", U'\u062E', {548, 932, 1082, 693}},       // kha
    {11, "alphabetd", U'\u062F', {636, 652, 1023, 768}},       // dal
    {12, "alphabetdh", U'\u0630', {602, 946, 1025, 646}},      // dhal
    {13, "alphabetr", U'\u0631', {814, 960, 1059, 726}},       // ra
    {14, "alphabetz", U'\u0632', {723, 1052, 1036, 708}},      // zay
    {15, "alphabets", U'\u0633', {1346, 934, 1025, 770}},      // sin
    {16, "alphabetch", U'\u0634', {1024, 1068, 1045, 681}},    // shin
    {17, "alphabetss", U'\u0635', {1210, 840, 1129, 741}},     // sad
    {18, "alphabetdha", U'\u0636', {976, 866, 1033, 654}},     // dad
    {19, "alphabetta", U'\u0637', {794, 732, 1096, 643}},      // emphatic ta
    {20, "alphabetdhaa", U'\u0638', {994, 918, 1026, 732}},    // za
    {21, "alphabetaa", U'\u0639', {682, 872, 1081, 776}},      // ain
    {22, "alphabetgh", U'\u063A', {636, 998, 1081, 692}},      // ghain
    {23, "alphabetf", U'\u0641', {922, 714, 1052, 693}},       // fa
    {24, "alphabetk", U'\u0642', {684, 908, 1082, 698}},       // qaf
    {25, "alphabetka", U'\u0643', {1080, 886, 1109, 685}},     // kaf
    {26, "alphabetl", U'\u0644', {576, 1028, 1018, 693}},      // lam
    {27, "alphabetm", U'\u0645', {750, 908, 1123, 736}},       // mim
    {28, "alphabetn", U'\u0646', {814, 946, 1024, 768}},       // nun
    {29, "alphabetha", U'\u0647', {930, 816, 1054, 693}},      // ha (round)
    {30, "alphabetw", U'\u0648', {624, 914, 948, 716}},        // waw
    {31, "alphabety", U'\u064A', {754, 892, 1080, 716}},       // ya
}};

// Names are built by appending: GCC 12 warns falsely (-Wrestrict) on
// "literal" + std::string temporaries.
inline std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}

inline std::string letterFile(const LetterAsset& letter) {
    return joined({"p", std::to_string(letter.page), "_", letter.name, ".png"});
}

// The menu's letter buttons: seven rows of four, button 1 top right, running
// right to left. Rows 5..7 sit 4 units further left and are all 164 wide.
inline constexpr int kButtonCount = 28;

inline PixelRect letterButtonRect(int k) {
    const int row = (k - 1) / 4;     // 0-based, top row first
    const int column = (k - 1) % 4;  // 0-based, rightmost first
    constexpr std::array<int, 4> upperX{1416, 1198, 968, 760};
    constexpr std::array<int, 4> upperWidth{164, 164, 169, 169};
    constexpr std::array<int, 7> rowY{341, 561, 734, 897, 1082, 1250, 1451};
    constexpr std::array<int, 7> rowHeight{144, 144, 144, 147, 142, 142, 147};
    const bool lower = row >= 4;
    return {lower ? 164 : upperWidth[column], rowHeight[row], upperX[column] - (lower ? 4 : 0), rowY[row]};
}

inline std::string letterButtonFile(int k) { return joined({k <= 4 ? "p2_bnt" : "p2_btn", std::to_string(k), ".png"}); }

// The frame laid over the button grid, in page units.
inline constexpr PixelRect kMenuFrameRect{872, 1280, 1084, 898};
inline constexpr PixelRect kMenuBackgroundRect{3040, 2364, 1084, 891};

// Crayon k (1 = rightmost) and the colour it gives the brush.
struct CrayonColour {
    int red, green, blue;
};

inline constexpr std::array<CrayonColour, 14> kCrayonColours{{
    {6, 48, 108},
    {31, 31, 31},
    {102, 64, 63},
    {121, 16, 161},
    {2, 134, 198},
    {1, 119, 84},
    {126, 177, 47},
    {243, 37, 197},
    {243, 37, 197},
    {255, 118, 136},
    {242, 101, 29},
    {240, 193, 1},
    {255, 234, 0},
    {255, 255, 255},
}};

inline constexpr int kCrayonCount = 14;
inline constexpr int kCrayonHeight = 798;
// Only this much of a crayon lies on the page; the rest hangs below it.
inline constexpr int kCrayonVisibleHeight = 236;
// A mark is drawn this much higher than its crayon.
inline constexpr int kCrayonMarkLift = 35;

inline int crayonWidth(int k) { return k == 3 ? 108 : 110; }
inline std::string crayonFile(int k) { return joined({"zrn_crayon", std::to_string(k), ".png"}); }
inline std::string crayonMarkFile(int k) {
    return joined({"zrn_crayon", std::to_string(k), k <= 9 ? "_cop" : "_co", ".png"});
}

inline constexpr SoundAsset kShutterSound{"shutter.mp3", 0.15, 0.6};
inline constexpr SoundAsset kMusic{"childrens_background_music_-_fun_kids.mp3", 30.0, 60.0};
inline constexpr std::array<SoundAsset, 2> kSounds{kShutterSound, kMusic};

inline std::vector<ImageAsset> allImages() {
    std::vector<ImageAsset> images{
        {"p1_p1_veltra_bg.png", 2048, 1536},
        {"p2_bguni.png", kMenuBackgroundRect.width, kMenuBackgroundRect.height},
        {"p2_layer_1.png", kMenuFrameRect.width, kMenuFrameRect.height},
        {"p2_title.png", 280, 332},
        {"p2_mardel.png", 280, 364},
        {"p2_kastel.png", 280, 344},
        {"p2_otherapps.png", 241, 58},
        {"p2_p1_nomusic.png", 150, 150},
        {"p2_p1_music.png", 150, 150},
        {"zrn_info.png", 150, 150},
        {"zrn_blanc.png", 2054, 1536},
        {"zrn_bg.png", 2054, 1146},
        {"zrn_save.png", 110, 112},
        {"zrn_reaload.png", 120, 120},
        {"zrn_xbtn.png", 112, 110},
    };
    for (int k = 1; k <= kButtonCount; ++k) {
        const PixelRect r = letterButtonRect(k);
        images.push_back({letterButtonFile(k), r.width, r.height});
    }
    for (int k = 1; k <= kCrayonCount; ++k) {
        images.push_back({crayonFile(k), crayonWidth(k), kCrayonHeight});
        images.push_back({crayonMarkFile(k), crayonWidth(k), kCrayonHeight});
    }
    for (const LetterAsset& letter : kLetters) {
        images.push_back({letterFile(letter), letter.rect.width, letter.rect.height});
    }
    return images;
}

}  // namespace assets
