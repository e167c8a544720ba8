// The colours our windows start from, whatever the desktop's theme.
#pragma once

#include <QPalette>

// Qt's light Fusion colours, written out, with every role set explicitly.
// Neither the style nor the platform theme is asked for them: under a dark
// desktop theme (Qt's GTK 3 theme with Adwaita:dark, say) Fusion's own
// standard palette is the theme's palette, dark. A window given this palette
// passes all of its roles on to its controls, over the palettes the theme
// gives classes such as QLineEdit and QTabBar, so the edit boxes stay white
// with black text.
QPalette light_palette();
