// Qt's own texts of the print dialog in Chinese (打印(&P), 全部页面, the
// paper names). The program's start loads only the texts its windows show at
// once; these are loaded the first time 标签 opens the print dialog, so the
// start pays nothing for them.
#pragma once

// Installs Qt's Simplified Chinese translation, compiled into this library,
// into the application, once; later calls do nothing. Returns whether it is
// installed.
bool load_print_dialog_translation();
