// The page 贴片电阻: a drawn chip resistor with its marking typed straight
// onto it, the marking's reading, and the markings of the value that the
// bands of the resistor chosen in 组合框1 stand for. A marking read goes
// where a typed resistance goes: into 编辑框1, then Enter there.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

class Controls;
class QLabel;
class QLineEdit;
class SpokenLine;

class ChipPage : public QWidget {
    Q_OBJECT

public:
    // `enter` runs the Enter of 编辑框1, the same handler as a key press there.
    ChipPage(Controls& controls, std::function<void()> enter, QWidget* parent = nullptr);

    // Writes the markings of the value the chosen resistor's bands stand
    // for; the main window calls it whenever it describes the bands anew.
    void show_band_markings();

    // Puts the chip's box next after `before` (the tab bar) in the order Tab
    // takes: made last, it would otherwise come after 关闭, out of reach of
    // a Tab from the page's tab.
    void follow_in_tab_order(QWidget* before);

private:
    void read_marking();
    void show_reading(const std::string& text);

    Controls& controls_;
    std::function<void()> enter_;
    QLineEdit* marking_ = nullptr;
    SpokenLine* reading_ = nullptr;
    QLabel* band_markings_ = nullptr;
};
