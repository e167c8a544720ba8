// The About window: the program's logo, version, author and maker, and an OK
// button. It keeps no state; each opening builds it afresh.
#pragma once

class QDialog;

// Builds the About window with its layout, pictures and texts. The caller
// owns the window.
QDialog* create_about_window();

// Shows a fresh About window as a modal dialog with no parent and returns
// once it has been closed by 确定 or from its title bar; the window is
// deleted before returning.
void open_about();
