/*
 * Builds a critical box titled with error_title and one OK button, shows it modally from a stack
 * instance, and copies title and text on the platform's copy keys before the base class sees them.
 */
#include "toolkit/error_box.h"

#include "core/markings/controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

ErrorBox::ErrorBox(QWidget* parent, const QString& text)
    : QMessageBox(QMessageBox::Critical, QString::fromUtf8(error_title.data(), qsizetype(error_title.size())),
                  QString(text).replace("\r\n", "\n"), QMessageBox::Ok, parent)
{
    setObjectName("错误框");
    // Plain text, so a message holding < or & shows as written and is not taken for markup.
    setTextFormat(Qt::PlainText);
}

void ErrorBox::show_modal(QWidget* parent, const QString& text)
{
    ErrorBox box(parent, text);
    box.exec();
}

void ErrorBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(windowTitle() + "\n\n" + this->text());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}
