/*
 * Fills a tool page's question label, answer table and spoken line from the solver's UTF-8
 * strings, and has the line announce the question and the answer together.
 */
#include "toolkit/shown_answer.h"

#include "toolkit/answer_table.h"
#include "toolkit/qt_text.h"
#include "toolkit/spoken_line.h"

void show_answer(const ShownAnswerPlaces& places, const std::string& question, const std::vector<QStringList>& rows,
                 const std::string& lines, const std::vector<std::string>& notes)
{
    const QString asked = to_qstring(question);
    // The question and the answer's lines, joined by a newline, serve both as the table's copy
    // text and as what the line says.
    const QString copied = asked + "\n" + to_qstring(lines);
    places.question->setText(asked);
    places.question->show();
    places.table->show_answer(rows, copied);
    QStringList said;
    for (const std::string& note : notes)
        said << to_qstring(note);
    places.line->setText(said.join('\n'));
    places.line->say(copied);
}

void show_refusal(const ShownAnswerPlaces& places, const std::string& refusal)
{
    places.line->setText(to_qstring(refusal));
    // The refusal becomes both the line's visible text and what it says.
    places.line->say(places.line->text());
}
