// What the program keeps when it ends, however it ends. SIGTERM (a logout,
// `kill`) and SIGINT (Ctrl+C) end it as its own quit does, so that 工具箱
// writes its settings and 我的电阻 its values. Closing the main window while
// 我的电阻 holds changes that could not be saved asks first: 重试, 另存为…
// or 放弃修改. Changes that could not be saved are kept in a recovery file
// (parts/parts_store.h); the next start offers them back.
#pragma once

class QWidget;

// From now on SIGTERM and SIGINT quit the event loop. Their handler only
// writes a byte to a pipe, which the loop reads: little else is safe there.
void quit_on_end_signals();

// Watches `main_window` for its closing, and asks while changes are not saved.
void ask_before_dropping_parts(QWidget* main_window);

// Asks whether to restore the changes an earlier run kept for recovery, if any.
void offer_recovered_parts(QWidget* main_window);
