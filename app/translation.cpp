#include "app/translation.h"

#include <QCoreApplication>
#include <QTranslator>

bool install_chinese_translation(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    // Stored uncompressed, so the translator reads it in place from the
    // program's memory: no file to find, nothing to unpack.
    if (!translator->load(QStringLiteral(":/translations/qtbase_zh_CN.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
