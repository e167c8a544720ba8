// A row of the table of tools that 工具箱 lists: its name, the key of its
// settings group and how its page is built (the first time it is chosen).
#pragma once

#include <QString>

#include <functional>

class ToolPage;

struct Tool {
    QString name;          // the list's entry and the page's accessible name: "阻值组合"
    QString settings_key;  // its group in the settings: "combination"
    std::function<ToolPage*()> build;
};
