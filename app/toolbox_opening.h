// The one window 工具箱 and the table of the tools it lists: opened by the
// main window's button 工具箱, by Ctrl+T there and by `quillora --tools`;
// opened again it is raised, not made twice. It keeps its settings and is
// deleted when it closes and when the program ends.
#pragma once

#include "toolbox/tool.h"

#include <vector>

class PartsStore;
class ToolboxWindow;

// The 元件盒 of 我的电阻, one store for the whole program, made at its
// first use and kept until the program ends.
PartsStore& parts_store();
// The store if it was made, else nullptr.
PartsStore* made_parts_store();

// The tools, in the order 工具箱 lists them.
std::vector<Tool> design_tools();

class QWidget;

// Shows 工具箱, made if it is not open, and brings it to the front. Made
// anew, it stands beside `main_window` where the screen has room.
ToolboxWindow* open_toolbox(const QWidget* main_window = nullptr);
