// 选择夹1: a tab control whose pages place their controls relative to the
// tab control's own top-left corner, as the layout gives them, wherever the
// style puts the page area below the tabs. Every page, and the page area,
// carries the title of its tab as its accessible name, so that a screen
// reader entering a page says which page it is.
#pragma once

#include <QRect>
#include <QTabWidget>

#include <functional>
#include <vector>

class TabControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TabControl(QWidget* parent = nullptr);

    // Puts `control` on page `page` at `rect`, given relative to the tab control.
    void place(int page, QWidget* control, const QRect& rect);

    // Adds a page titled `title` whose contents `build` makes inside it the
    // first time the page is shown, so that start-up does not pay for them.
    // The contents fill the page.
    void add_page_built_when_shown(const QString& title, std::function<QWidget*(QWidget* page)> build);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void tabInserted(int index) override;

private:
    void lay_out_pages();
    void name_page_area();

    struct Placement {
        int page;
        QWidget* control;
        QRect rect;
    };
    std::vector<Placement> placements_;
};
