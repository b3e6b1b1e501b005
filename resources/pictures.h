// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths of the pictures built into the program as Qt resources (see CMakeLists.txt).
// Tool-bar glyphs are strips of 16 x 16 images (enabled look, then disabled look);
// the colour of a strip's bottom-left pixel stands for transparent.
namespace Pictures {

inline constexpr char LoadBtnGlyph[] = ":/resources/loadbtn.xpm";          // 16 x 16, one image
inline constexpr char StartBtnGlyph[] = ":/resources/startbtn.xpm";        // 32 x 16, two images
inline constexpr char GiveUpBtnGlyph[] = ":/resources/giveupbtn.xpm";      // 32 x 16, two images
inline constexpr char ExitBtnGlyph[] = ":/resources/exitbtn.xpm";          // 32 x 16, two images
inline constexpr char ProgramPicture[] = ":/resources/programpicture.xpm"; // 32 x 32
inline constexpr char MainIcon[] = ":/resources/mainicon.xpm"; // 32 x 32, white squares clear

// The same pictures as bare pixels, for rawPicture() (rawpicture.h).
inline constexpr char LoadBtnPixels[] = ":/pixels/loadbtn.argb";
inline constexpr char StartBtnPixels[] = ":/pixels/startbtn.argb";
inline constexpr char GiveUpBtnPixels[] = ":/pixels/giveupbtn.argb";
inline constexpr char ExitBtnPixels[] = ":/pixels/exitbtn.argb";
inline constexpr char ProgramPicturePixels[] = ":/pixels/programpicture.argb";

} // namespace Pictures
