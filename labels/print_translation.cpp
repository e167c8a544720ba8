/*
 * Installs Qt's Chinese translation, compiled into the program, once per run.
 */
#include "labels/print_translation.h"

#include <QCoreApplication>
#include <QTranslator>

bool load_print_dialog_translation()
{
    // Stays null after a failed load or install, so the next call tries again.
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    // Stored uncompressed: the translator reads it in place.
    if (!loaded->load(QStringLiteral(":/print-translations/qtbase_zh_CN.qm")) ||
        !QCoreApplication::installTranslator(loaded)) {
        delete loaded;
        return false;
    }
    translator = loaded;
    return true;
}
