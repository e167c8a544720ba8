/*
 * Ties a page's inputs to its answer: a text change takes the answer down at once and restarts a
 * single-shot pause timer, while Enter, leaving a box with a pause still pending, a list pick or
 * the timer's end call renew(), which stops the timer, takes down and asks again. take_down()
 * first makes the LatestAnswer forget the search under way, then empties the message line and runs
 * the page's own clearing.
 */
#include "toolkit/answer_life.h"

#include "toolkit/latest_answer.h"
#include "toolkit/tool_widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

AnswerLife::AnswerLife(QObject* parent, QLabel* message, std::function<void()> ask, std::function<void()> take_down)
    : QObject(parent), latest_(new LatestAnswer(this)), message_(message), ask_(std::move(ask)),
      take_down_(std::move(take_down))
{
    typing_pause_.setSingleShot(true);
    typing_pause_.setInterval(typing_pause_ms);
    connect(&typing_pause_, &QTimer::timeout, this, &AnswerLife::renew);
    connect(latest_, &LatestAnswer::working_changed, this, [this](bool working) {
        if (working)
            message_->setText(QString::fromUtf8(busy_text));
    });
}

// Typed, pasted, cut or undone: the answer goes now, the question is asked
// on Enter, on leaving the box or after a pause.
void AnswerLife::watch(QLineEdit* box)
{
    connect(box, &QLineEdit::textChanged, this, [this] {
        take_down();
        typing_pause_.start();
    });
    connect(box, &QLineEdit::returnPressed, this, &AnswerLife::renew);
    // Only while a pause is pending: leaving a box whose question Enter or the timer already asked
    // asks nothing again.
    connect(box, &QLineEdit::editingFinished, this, [this] {
        if (typing_pause_.isActive())
            renew();
    });
}

void AnswerLife::watch(QComboBox* list)
{
    connect(list, &QComboBox::currentIndexChanged, this, &AnswerLife::renew);
}

void AnswerLife::renew()
{
    typing_pause_.stop();
    take_down();
    ask_();
}

void AnswerLife::take_down()
{
    latest_->forget();
    message_->clear();
    take_down_();
}

void AnswerLife::leave_unasked()
{
    typing_pause_.stop();
    take_down();
}
