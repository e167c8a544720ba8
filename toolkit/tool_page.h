// A tool of the window 工具箱: a page that keeps its inputs across runs.
// 工具箱 calls save_inputs when it closes and restore_inputs once the page is
// built, with the settings' group set to the tool's own; a value missing or
// out of its range gives the page's default. Each page declares what it
// remembers as a table (remembered_inputs.h) once its controls are made.
#pragma once

#include "toolkit/remembered_inputs.h"

#include <QWidget>

class QSettings;

class ToolPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Writes the table's inputs.
    void save_inputs(QSettings& settings) const { save_remembered(settings, remembered_); }
    // Reads them back (restore_remembered), then does what the page needs
    // after, such as answering.
    virtual void restore_inputs(QSettings& settings) = 0;

    // Puts the page's controls next after `before` in the order Tab takes.
    virtual void follow_in_tab_order(QWidget* before) = 0;

protected:
    // follow_in_tab_order for a page whose controls were made in the order
    // they read: they keep that order, after `before`.
    void follow_in_order_made(QWidget* before);

    // The page's remembered inputs, in the order they are set back.
    RememberedInputs remembered_;
};
