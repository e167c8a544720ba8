#include "app/toolkit/light_palette.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

QPalette light_palette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion->standardPalette();
    // Writing each brush back marks the role as set, so that it overrides the
    // theme's palettes of the controls' classes.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colour_group = QPalette::ColorGroup(group);
            const auto colour_role = QPalette::ColorRole(role);
            palette.setBrush(colour_group, colour_role, palette.brush(colour_group, colour_role));
        }
    return palette;
}
