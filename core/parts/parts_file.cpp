/*
 * Writes a 我的电阻 collection as the line-per-fact text file and reads such text back.
 * read_parts_file cuts the text into lines and drops a leading UTF-8 byte order mark and each
 * line's trailing carriage return. It hands each line, with its number counted from 1, to a
 * Reader, then calls finish once. The Reader builds one box at a time in box_ and moves it into
 * the collection at the next [box] or at finish. It keeps only the first problem and reads on past
 * bad lines, except that a refused version line, or non-UTF-8 before it, ends the read with
 * nothing but the problem.
 */
#include "core/parts/parts_file.h"

#include "core/parts/part_value_text.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Written above the version line by write_parts_file; keep_comment drops these same lines when
// reading, so they are not kept as the user's comments and then written twice.
constexpr std::string_view header = "# Quillora 我的电阻：每个 [box] 是一个元件盒。\n"
                                    "# value=阻值（欧姆） 数量（没有数量：未知；0：用完）\n"
                                    "# value_note=紧接其上的阻值的备注\n";
// The most bytes of a line quoted in a problem; bad checks the cut again, since it may fall inside
// a character.
constexpr std::size_t longest_quoted_line = 80;

// Each backslash, line feed and carriage return becomes a two-character escape, so a name or note
// fits on one line and unescaped gives it back exactly.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// A backslash before any other character, or as the very last character, stays as written.
// Example: the escaped text backslash, backslash, n gives a backslash and then n, not a line
// break, because the pair of backslashes is taken first.
std::string unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view escapes = "\\nr";
        if (text[i] == '\\' && i + 1 < text.size() && escapes.find(text[i + 1]) != std::string_view::npos) {
            ++i;
            out += text[i] == 'n' ? '\n' : text[i] == 'r' ? '\r' : '\\';
            continue;
        }
        out += text[i];
    }
    return out;
}

// Removes blanks and tabs from both ends; a text of only blanks gives the empty view.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Checks only that each lead byte gives a length of 1 to 4, that the bytes it claims are present,
// and that they are continuation bytes (10xxxxxx); a line that ends inside a character fails.
bool is_utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80           ? 1
                                   : (byte >> 5) == 0x6  ? 2
                                   : (byte >> 4) == 0xE  ? 3
                                   : (byte >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Reads the file line by line into `reading`, passing over bad lines.
class Reader {
public:
    // reading_ is filled in place, so the caller's PartsFileReading must outlive the Reader.
    explicit Reader(PartsFileReading& reading) : reading_(reading) {}

    // False when the rest of the file cannot be trusted.
    bool read_line(int number, std::string_view line)
    {
        // Set first, so that any bad() raised for this line quotes this line and its number.
        line_ = number;
        text_ = line;
        if (!is_utf8(line))
            return bad("不是 UTF-8 文本"), version_seen_;
        const std::string_view content = trimmed(line);
        // Blank lines and # lines are handled before the version check, so they may stand above
        // the version line.
        if (content.empty())
            return true;
        if (content.front() == '#')
            return keep_comment(line), true;
        if (!version_seen_)
            return read_version(content);
        if (ended_)
            return bad("结束行之后还有内容"), true;
        // Every line that says something clears last_value_, so value_note= is accepted only right
        // after its value=, with nothing but blank or # lines between; value_before keeps the
        // earlier value for this line.
        const Centiohms value_before = std::exchange(last_value_, 0);
        if (content == "[box]") {
            finish_box();
            box_ = PartBox{};
            box_line_ = number;
            box_text_ = line;
            ++boxes_seen_;
            return true;
        }
        const std::size_t equals = content.find('=');
        const std::string_view key = trimmed(content.substr(0, equals));
        // The value is the rest of the raw line after the first '=' and is not trimmed, so a note
        // keeps the spaces at its ends; read_value trims for itself.
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : line.substr(line.find('=') + 1);
        // end= is a key only from version 2 on; in a version 1 file it falls through as an unknown
        // line.
        if (key == "end" && version_ >= 2)
            return read_end(value), true;
        if (equals == std::string_view::npos ||
            (key != "name" && key != "note" && key != "value" && key != "value_note"))
            return bad("不认识的一行"), true;
        // Catches box lines that come before any [box]. Lines after end= never get this far,
        // because ended_ is checked earlier.
        if (!box_)
            return bad("这一行之前须有 [box]"), true;
        if (key == "name")
            read_name(value);
        else if (key == "note")
            read_note(value);
        else if (key == "value_note")
            read_value_note(value, value_before);
        else
            read_value(value);
        return true;
    }

    // A file without a version line is reported at the first line with no text quoted. A version 2
    // file without end= is reported at its last line that says something. After either report, the
    // box still open is kept.
    void finish(int last_line, std::string_view last_text)
    {
        if (!version_seen_) {
            line_ = 1;
            text_ = {};
            bad("没有版本行 version=" + std::to_string(parts_file_version));
        } else if (version_ >= 2 && !ended_) {
            line_ = last_line;
            text_ = last_text;
            bad("文件不完整，缺少最后的结束行 end=，可能在写入时被截断");
        }
        finish_box();
    }

private:
    void bad(std::string reason)
    {
        // Only the first problem is kept; later bad lines are still passed over, but they are not
        // reported.
        if (reading_.problem)
            return;
        std::string text(text_.substr(0, longest_quoted_line));
        if (!is_utf8(text))
            text = "…";
        reading_.problem = PartsFileProblem{line_, std::move(text), std::move(reason)};
    }

    bool read_version(std::string_view content)
    {
        // content is already trimmed, so blanks may stand around the whole line but not around the
        // '='.
        const std::string_view number = content.starts_with("version=") ? content.substr(8) : std::string_view();
        const std::optional<std::int64_t> version = read_quantity(number);
        // The upper bound keeps the int conversion below in range; 0 and negative versions are
        // refused.
        if (!version || *version < 1 || *version > std::numeric_limits<int>::max()) {
            bad("第一行须是版本行 version=" + std::to_string(parts_file_version));
            return false;
        }
        if (*version > parts_file_version) {
            bad("文件的版本 " + std::to_string(*version) + " 比本程序能读的版本 " + std::to_string(parts_file_version) +
                " 新");
            return false;
        }
        version_seen_ = true;
        version_ = int(*version);
        return true;
    }

    void read_end(std::string_view value)
    {
        // ended_ is set even when the counts disagree, so any later line is still reported as
        // coming after the end.
        ended_ = true;
        const std::string_view content = trimmed(value);
        const std::size_t blank = content.find(' ');
        const std::optional<std::int64_t> boxes = read_quantity(content.substr(0, blank));
        // Two numbers, boxes then values, split at the first blank. A missing second number gives
        // none, which never equals a count, so "end=1" is reported. Example: a file with one [box]
        // and two value= lines needs end=1 2.
        const std::optional<std::int64_t> values =
            blank == std::string_view::npos ? std::nullopt : read_quantity(trimmed(content.substr(blank)));
        if (boxes != boxes_seen_ || values != values_seen_)
            bad("结束行与文件不符：文件中有 " + std::to_string(boxes_seen_) + " 个元件盒、" +
                std::to_string(values_seen_) + " 个阻值，可能缺了一部分");
    }

    void keep_comment(std::string_view line)
    {
        const std::string comment(line);
        // Dropped only before the version line, and only when the comment followed by a line break
        // occurs in header.
        if (!version_seen_ && header.find(comment + "\n") != std::string_view::npos)
            return;  // the lines this program writes above the version
        if (ended_)
            reading_.comments.closing.push_back(comment);
        else if (box_)
            box_comments_.push_back(comment);
        else
            reading_.comments.opening.push_back(comment);
    }

    void read_name(std::string_view value)
    {
        // name_seen_ is set before the emptiness check, so a second name= is reported even when
        // the first one was empty.
        if (name_seen_)
            return bad("一个元件盒只有一个名称");
        name_seen_ = true;
        std::string name = clean_box_name(unescaped(value));
        if (name.empty())
            return bad("元件盒名称不能为空");
        // A name already taken is reported, but the box is still read, under a name made unique by
        // unique_box_name.
        if (box_named(reading_.collection, name)) {
            bad("已有同名的元件盒");
            name = unique_box_name(reading_.collection, name);
        }
        box_->name = std::move(name);
    }

    void read_note(std::string_view value)
    {
        if (note_seen_)
            return bad("一个元件盒只有一个备注");
        note_seen_ = true;
        box_->note = unescaped(value);
    }

    void read_value(std::string_view value)
    {
        // Counted before any check, so end= is compared with the value= lines as written, good or
        // bad, which is the count write_parts_file writes for its own values.
        ++values_seen_;
        const std::string_view content = trimmed(value);
        // The ohms come first, then after the first blank or tab an optional quantity. Without a
        // blank the quantity is unknown (none), as in "value=0.47".
        const std::size_t blank = content.find_first_of(" \t");
        const std::optional<Centiohms> ohms = centiohms_from_ohms(content.substr(0, blank));
        if (!ohms || !is_part_value(*ohms))
            return bad("阻值须是 0.01 到 1000000000 欧姆、0.01 的整数倍");
        std::optional<std::int64_t> quantity;
        if (blank != std::string_view::npos) {
            quantity = read_quantity(trimmed(content.substr(blank)));
            if (!quantity)
                return bad("数量须是 0 到 " + std::to_string(largest_quantity) + " 的整数");
        }
        auto& values = box_->values;
        // Each value is inserted at its place in ascending order, whatever order the file lists
        // them in. The first line of a value wins, and a repeat is reported.
        const auto at = std::lower_bound(values.begin(), values.end(), *ohms,
                                         [](const PartValue& held, Centiohms wanted) { return held.value < wanted; });
        if (at != values.end() && at->value == *ohms)
            return bad("这个阻值在元件盒中已有一行");
        values.insert(at, PartValue{*ohms, quantity});
        // Set only once the value is in the box, so a value_note= after a refused value= is
        // reported instead of being attached to another value.
        last_value_ = *ohms;
    }

    // A value's note stands on the line after the value's.
    void read_value_note(std::string_view value, Centiohms value_before)
    {
        auto& values = box_->values;
        const auto at = std::lower_bound(values.begin(), values.end(), value_before,
                                         [](const PartValue& held, Centiohms wanted) { return held.value < wanted; });
        // A value_before of 0 means the line before set no value, since last_value_ is reset to 0
        // at each line and set only by read_value.
        if (!value_before || at == values.end() || at->value != value_before)
            return bad("value_note= 须紧接在它的 value= 之后");
        at->note = unescaped(value);
    }

    void finish_box()
    {
        if (!box_)
            return;
        // A box with no usable name is reported at its [box] line and named from first_box_name,
        // made unique. This comes before its comments are filed, because in_box is keyed by the
        // final name.
        if (box_->name.empty()) {
            line_ = box_line_;
            text_ = box_text_;
            bad("元件盒没有名称");
            box_->name = unique_box_name(reading_.collection, first_box_name);
        }
        if (!box_comments_.empty())
            reading_.comments.in_box[box_->name] = std::move(box_comments_);
        box_comments_.clear();
        // Boxes enter the collection in the order the file gives them.
        reading_.collection.boxes.push_back(std::move(*box_));
        box_.reset();
        name_seen_ = note_seen_ = false;
    }

    PartsFileReading& reading_;
    bool version_seen_ = false;
    int version_ = 0;
    bool ended_ = false;
    // The [box] lines and value= lines seen so far, compared by read_end with the end line's two
    // numbers.
    std::int64_t boxes_seen_ = 0;
    std::int64_t values_seen_ = 0;
    std::vector<std::string> box_comments_;
    std::optional<PartBox> box_;
    Centiohms last_value_ = 0;  // the value of the line before, if it was a value's
    bool name_seen_ = false;
    bool note_seen_ = false;
    int box_line_ = 0;
    // Views into the lines passed to read_line, so they point into the text read_parts_file was
    // given; bad copies from text_ at once.
    std::string_view box_text_;
    int line_ = 0;
    std::string_view text_;
};

}  // namespace

// Lays the file out in the order Reader expects. It writes the header, the opening comments and
// the version, then for each box [box], its comments, name= and note= (even when the note is
// empty). Each value follows, with " N" when its quantity is known and its value_note= right after
// it.
std::string write_parts_file(const PartsCollection& collection, const PartsFileComments& comments)
{
    const auto comment_lines = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    };
    std::string text(header);
    text += comment_lines(comments.opening);
    text += "version=" + std::to_string(parts_file_version) + "\n";
    std::size_t values = 0;
    for (const PartBox& box : collection.boxes) {
        text += "\n[box]\n";
        if (const auto found = comments.in_box.find(box.name); found != comments.in_box.end())
            text += comment_lines(found->second);
        text += "name=" + escaped(box.name) + "\nnote=" + escaped(box.note) + "\n";
        for (const PartValue& value : box.values) {
            text += "value=" + ohms_text(value.value);
            if (value.quantity)
                text += " " + std::to_string(*value.quantity);
            text += "\n";
            if (!value.note.empty())
                text += "value_note=" + escaped(value.note) + "\n";
        }
        values += box.values.size();
    }
    // end= comes after every box, so a file cut off anywhere before it fails in finish, or its
    // counts fail in read_end.
    text += "\nend=" + std::to_string(collection.boxes.size()) + " " + std::to_string(values) + "\n";
    text += comment_lines(comments.closing);
    return text;
}

std::string problem_text(const PartsFileProblem& problem)
{
    std::string text = "第 " + std::to_string(problem.line) + " 行";
    if (!problem.text.empty())
        text += "「" + problem.text + "」";
    return text + "：" + problem.reason;
}

// When read_line returns false the read stops and gives only the problem, with no boxes and no
// comments.
PartsFileReading read_parts_file(std::string_view text)
{
    PartsFileReading reading;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    Reader reader(reading);
    int number = 0;
    int last_line = 1;
    std::string_view last_text;
    // The loop runs while start <= size, so a last line without a line break is still read. Text
    // that ends in a line break yields one more, empty line, which is passed over as blank. Empty
    // text gives one empty line, and finish then reports the missing version.
    for (std::size_t start = 0; start <= text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!reader.read_line(number + 1, line))
            return {{}, reading.problem, {}};
        // Remembers the last line that says something, for finish's report of a missing end=; it
        // stays the first line if there is none.
        if (!trimmed(line).empty()) {
            last_line = number + 1;
            last_text = line;
        }
        start = end + 1;
    }
    reader.finish(last_line, last_text);
    return reading;
}
