/*
 * Carries out the Controls operations on the widgets named in Widgets, mapping each slot, edit box
 * and list to its widget and turning UTF-8 std::strings into QStrings on the way. Error messages
 * go through the replaceable show_error_box callback, and repaints of a band are reported through
 * band_painted when it is set. Picker entries are held as QPointer, so the buttons of a picker
 * that has closed read as null.
 */
#include "toolkit/qt_controls.h"

#include "toolkit/colour_button.h"
#include "toolkit/error_box.h"
#include "toolkit/number_edit.h"

#include <QComboBox>

// The default sink captures only the window pointer, not this object.
QtControls::QtControls(const Widgets& widgets)
    : show_error_box([window = widgets.window](const QString& text) { ErrorBox::show_modal(window, text); }),
      widgets_(widgets)
{
}

void QtControls::attach_picker_entries(const std::array<ColourButton*, 12>& entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries_[i] = entries[i];
}

ColourButton* QtControls::band(BandSlot slot) const
{
    // Slots count from 1, so slot 1 is bands[0]; at() throws std::out_of_range for a slot past the
    // array, and band_widget checks is_band_slot before calling this.
    return widgets_.bands.at(std::size_t(slot - 1));
}

QWidget* QtControls::band_widget(BandSlot slot) const
{
    return is_band_slot(slot) ? band(slot) : nullptr;
}

NumberEdit* QtControls::edit(EditBox box) const
{
    switch (box) {
    case EditBox::Resistance: return widgets_.resistance;
    case EditBox::Tolerance: return widgets_.tolerance;
    case EditBox::Coefficient: return widgets_.coefficient;
    }
    // Reached only for a value outside the three enumerators.
    return nullptr;
}

ColourRef QtControls::band_colour(BandSlot slot) const
{
    return band(slot)->background_colour();
}

void QtControls::set_band_caption(BandSlot slot, std::string_view caption)
{
    band(slot)->set_caption(to_qstring(caption));
}

void QtControls::set_band_colours(BandSlot slot, ColourRef colour)
{
    band(slot)->set_background_colours(colour);
    // band_painted may be empty, so it is called only when a listener is set.
    if (band_painted)
        band_painted(slot);
}

int QtControls::combo_index(ComboBox box) const
{
    // Any box other than BandCount reads the unit list.
    return (box == ComboBox::BandCount ? widgets_.band_count : widgets_.unit)->currentIndex();
}

std::string QtControls::edit_text(EditBox box) const
{
    return edit(box)->text().toStdString();
}

void QtControls::set_edit_text(EditBox box, std::string_view text)
{
    edit(box)->setText(to_qstring(text));
}

void QtControls::show_error(std::string_view text)
{
    show_error_box(to_qstring(text));
}

void QtControls::set_entry_disabled(int row, bool disabled)
{
    // Rows count from 1; an entry of a closed picker reads as null through its QPointer and is
    // skipped, and a row outside 1..12 throws from at().
    if (ColourButton* entry = entries_.at(std::size_t(row - 1)))
        entry->setDisabled(disabled);
}
