// The widget style, where the platform's own would not draw the program's
// look. One implementation per platform (platform_style_default.cpp,
// platform_style_windows.cpp).
#pragma once

namespace kladomer {

// Called once the application exists, before any window.
void choosePlatformStyle();

}  // namespace kladomer
