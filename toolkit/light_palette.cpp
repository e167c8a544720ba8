/*
 * Builds a light QPalette from a fixed table with a row per colour role, each row giving that
 * role's colour for the active, inactive and disabled groups. light_palette starts from a fresh
 * palette and copies every row into it with setColor, so the result depends only on the table and
 * not on the running style or desktop theme.
 */
#include "toolkit/light_palette.h"

namespace {

// Fusion's palette on a light desktop, as 0xAARRGGBB in the active,
// inactive and disabled groups.
const struct {
    // The role a row fills; the rows follow QPalette's enumeration order, one role to a row.
    QPalette::ColorRole role;
    // Each is read through QColor::fromRgba, so the top byte is taken as the alpha.
    QRgb active, inactive, disabled;
} light_colours[] = {
    {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
};
// The build fails when the table's row count differs from the number of roles Qt defines; it
// counts rows only and does not check that their roles differ.
static_assert(std::size(light_colours) == QPalette::NColorRoles);

}  // namespace

QPalette light_palette()
{
    // Setting a brush marks its role as set, so that it overrides the
    // theme's palettes of the controls' classes.
    QPalette palette;
    // Each row is written into all three groups, so no role in any group keeps the value a
    // default-constructed palette starts with.
    for (const auto& colours : light_colours) {
        palette.setColor(QPalette::Active, colours.role, QColor::fromRgba(colours.active));
        palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgba(colours.inactive));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}
