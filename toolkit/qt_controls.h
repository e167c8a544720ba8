// The control operations of the colour code, carried out on the Qt widgets of
// the main window and of the open colour picker.
#pragma once

#include "core/markings/controls.h"
#include "toolkit/qt_text.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class ColourButton;
class NumberEdit;
class QComboBox;
class QWidget;

class QtControls : public Controls {
public:
    struct Widgets {
        std::array<ColourButton*, slot_table.size()> bands;  // 色环按钮4_1 .. 色环按钮6_6, by slot
        QComboBox* band_count;                               // 组合框1
        QComboBox* unit;                                     // 组合框2
        NumberEdit* resistance;                              // 编辑框1
        NumberEdit* tolerance;                               // 编辑框2
        QWidget* window;                                     // parent of the error box
        NumberEdit* coefficient = nullptr;                   // 编辑框3, on the 6-band page
    };

    explicit QtControls(const Widgets& widgets);

    // The entries 颜色按钮1 .. 颜色按钮12 of the open picker, or none.
    void attach_picker_entries(const std::array<ColourButton*, 12>& entries);

    // The band control of a slot, or none for a slot outside 1..15.
    QWidget* band_widget(BandSlot slot) const;

    // Where error messages go: the modal error box, unless a test listens instead.
    std::function<void(const QString& text)> show_error_box;

    // Told after every paint of a band control, by the picker or an encoder.
    std::function<void(BandSlot slot)> band_painted;

    ColourRef band_colour(BandSlot slot) const override;
    void set_band_caption(BandSlot slot, std::string_view caption) override;
    void set_band_colours(BandSlot slot, ColourRef colour) override;
    int combo_index(ComboBox box) const override;
    std::string edit_text(EditBox box) const override;
    void set_edit_text(EditBox box, std::string_view text) override;
    void show_error(std::string_view text) override;
    void set_entry_disabled(int row, bool disabled) override;

private:
    ColourButton* band(BandSlot slot) const;
    NumberEdit* edit(EditBox box) const;

    Widgets widgets_;
    std::array<QPointer<ColourButton>, 12> entries_;
};
