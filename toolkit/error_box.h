// The error message box: modal, error icon, the title "错误：", one OK button.
// Ctrl+C copies its title and text, as users of other desktops expect.
#pragma once

#include <QMessageBox>

class ErrorBox : public QMessageBox {
    Q_OBJECT

public:
    ErrorBox(QWidget* parent, const QString& text);

    // Shows the box modally and returns when the user has closed it.
    static void show_modal(QWidget* parent, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
