#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

std::jthread read_font_configuration()
{
    // FcInit loads the configuration Qt uses itself, the user's own files
    // and FONTCONFIG_FILE included; Qt's later call finds it loaded.
    return std::jthread([] { FcInit(); });
}
