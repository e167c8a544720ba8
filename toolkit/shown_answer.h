// Where a tool of 工具箱 shows an answer, and how: the question on its line,
// the rows in the table (a copy gives the question and the answer's lines),
// the notes on the page's line, and a screen reader told the whole at once;
// or the line alone says why there is no answer. LED 限流, 功率与封装 and
// 电阻网络 show theirs so.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

class AnswerTable;
class QLabel;
class SpokenLine;

struct ShownAnswerPlaces {
    QLabel* question;
    AnswerTable* table;
    SpokenLine* line;
};

// `lines` is the answer as plain text, without the question.
void show_answer(const ShownAnswerPlaces& places, const std::string& question, const std::vector<QStringList>& rows,
                 const std::string& lines, const std::vector<std::string>& notes);
void show_refusal(const ShownAnswerPlaces& places, const std::string& refusal);
