// The window 工具箱: the design tools listed down the left (工具列表), the
// chosen tool's page on the right, in a window the user sizes. Each page is
// built the first time it is chosen. Up, Down, Home and End in the list, or
// Ctrl+PgUp and Ctrl+PgDn anywhere in the window, choose a tool; a screen
// reader hears its name. The window's size and place, the last tool and
// every built tool's inputs are kept in the settings (toolbox_settings.h)
// a moment after any of them changes, when it closes and when the program
// ends; a write that failed is said on the line under the tools. A
// maximised window keeps its normal frame too, and opens maximised again
// over it.
#pragma once

#include "toolbox/tool.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QScrollArea;
class QStackedWidget;
class QTimer;
class SpokenLine;
class ToolPage;

class ToolboxWindow : public QWidget {
    Q_OBJECT

public:
    explicit ToolboxWindow(std::vector<Tool> tools, QWidget* parent = nullptr);
    ~ToolboxWindow() override;

    // Chooses the tool at `index` of the table, building its page if need be.
    void choose_tool(int index);
    int chosen_tool() const;
    // The page of the tool at `index`, or nullptr while it is not built.
    ToolPage* page(int index) const;

    // Writes the window's place and every built tool's inputs to the settings.
    void save_settings() const;
    // The same a moment from now, the changes till then gathered.
    void save_settings_soon();

    // Unless a place was remembered, puts the window to the right of `other`
    // (the main window's frame) when the screen has room there, so that
    // neither covers the other.
    void place_beside(const QRect& other);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ToolPage* built_page(int index);
    void watch_inputs(QWidget* page);
    void restore_settings();
    void show_settings_line(const QString& text) const;
    bool maximised() const { return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }
    void note_normal_frame();
    QRect normal_frame() const;

    std::vector<Tool> tools_;
    std::vector<ToolPage*> pages_;
    QListWidget* list_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    SpokenLine* tool_said_ = nullptr;
    QLabel* settings_line_ = nullptr;
    QTimer* settings_timer_ = nullptr;
    bool place_remembered_ = false;
    // The frame (place and size) the window has when it is not maximised,
    // and the one before it: a desktop may report the maximised size before
    // it reports the maximised state.
    QRect normal_frame_;
    QRect earlier_normal_frame_;
};
