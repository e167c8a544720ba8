// The main window: the three drawn resistors on the tabs of 选择夹1, the row of
// selectors and edit boxes below them, and 关于 and 关闭.
#pragma once

#include "core/markings/app_state.h"
#include "toolkit/qt_controls.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class ChipPage;
class ColourButton;
class NumberEdit;
class QComboBox;
class SpokenLine;
class TabControl;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(AppState& state);
    ~MainWindow() override;

    // The control operations over this window's widgets; tests replace its
    // error box with a listener.
    QtControls& controls() { return *controls_; }

private:
    void prepare_main_window();
    void build_tab_control();
    void build_value_row();
    void build_bottom_row();
    void build_chip_page();
    void select_band_count();
    void select_unit();
    void describe_bands(std::optional<double> typed_ohms = std::nullopt);
    void show_coefficient(bool say);

    AppState& state_;
    TabControl* tabs_ = nullptr;
    std::array<ColourButton*, slot_table.size()> bands_{};
    QComboBox* band_count_ = nullptr;
    QComboBox* unit_ = nullptr;
    NumberEdit* resistance_ = nullptr;
    NumberEdit* tolerance_ = nullptr;
    NumberEdit* coefficient_ = nullptr;          // 编辑框3 on the 6-band page
    SpokenLine* coefficient_reading_ = nullptr;  // 标签6 beside it
    std::unique_ptr<QtControls> controls_;
    bool band_painted_ = false;      // set by every paint of a band control
    ChipPage* chip_page_ = nullptr;  // built when its tab is first shown
};
