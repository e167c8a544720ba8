// Qt's own texts in Chinese: the buttons of message boxes, the edit boxes'
// menu, the tab bar's scroll buttons. The program speaks only Chinese, so
// these do too, whatever the locale.
#pragma once

class QCoreApplication;

// Installs Qt's Simplified Chinese translation, compiled into the program,
// into the application; call it before the first window is made. Returns
// false when the translation could not be loaded.
bool install_chinese_translation(QCoreApplication& application);
