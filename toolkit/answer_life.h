// The one life of a tool's answer, from its question to the next change of
// any input. Every change takes the answer down at once (the page's table,
// drawing and lines, and a search under way), so that no answer stands under
// a question it does not answer; the question is asked again on Enter, on
// leaving the box, after a pause in typing, at once for a pick from a list,
// and on whatever else the page asks it for (a 元件盒 changed). The search
// runs off the window's thread (toolkit/latest_answer.h), "正在计算…" on the
// page's message line meanwhile. A refused input is an answer too: the page
// shows the refusal where the answer stood.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class LatestAnswer;
class QComboBox;
class QLabel;
class QLineEdit;

class AnswerLife : public QObject {
    Q_OBJECT

public:
    // A pause in typing this long asks the question typed so far.
    static constexpr int typing_pause_ms = 300;

    // `ask` asks the question the inputs make now, through latest();
    // `take_down` clears what the page shows of the answer. `message` is
    // the page's line for refusals and notes: a change empties it, the
    // busy text stands there while a search runs.
    AnswerLife(QObject* parent, QLabel* message, std::function<void()> ask, std::function<void()> take_down);

    // Inputs whose every change ends the answer.
    void watch(QLineEdit* box);
    void watch(QComboBox* list);

    // Asks now: the old answer goes, the new one follows.
    void renew();
    // Takes the answer down without asking: an input changed.
    void take_down();
    // Takes the answer down and leaves the question unasked, pause or not:
    // inputs restored that make no question keep the page quiet.
    void leave_unasked();

    LatestAnswer* latest() const { return latest_; }

private:
    LatestAnswer* latest_ = nullptr;
    QLabel* message_ = nullptr;
    std::function<void()> ask_;
    std::function<void()> take_down_;
    QTimer typing_pause_;
};
