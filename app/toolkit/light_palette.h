// The colours our windows start from, whatever the desktop's theme.
#pragma once

#include <QPalette>

// Qt's light Fusion colours with every role set explicitly. A desktop with a
// dark scheme hands Qt programs a dark palette, for the whole program and for
// classes such as QLineEdit and QComboBox; a window given this palette passes
// all of its roles on to its controls instead, so the edit boxes stay white
// with black text.
QPalette light_palette();
