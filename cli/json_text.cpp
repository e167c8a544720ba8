#include "cli/json_text.h"

#include "core/values/number_text.h"

#include <cmath>
#include <cstdio>

Json Json::strings(const std::vector<std::string>& texts)
{
    Array array;
    for (const std::string& text : texts)
        array.emplace_back(text);
    return array;
}

Json& Json::set(std::string key, Json value)
{
    if (std::holds_alternative<std::nullptr_t>(value_))
        value_ = Object{};
    std::get<Object>(value_).emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::add(Json value)
{
    if (std::holds_alternative<std::nullptr_t>(value_))
        value_ = Array{};
    std::get<Array>(value_).push_back(std::move(value));
    return *this;
}

std::string Json::text() const
{
    std::string out;
    write(out, 0);
    return out + "\n";
}

void Json::write(std::string& out, int depth) const
{
    const std::string indent(std::size_t(depth + 1) * 2, ' ');
    const std::string closing(std::size_t(depth) * 2, ' ');
    if (std::holds_alternative<std::nullptr_t>(value_)) {
        out += "null";
    } else if (const bool* flag = std::get_if<bool>(&value_)) {
        out += *flag ? "true" : "false";
    } else if (const std::int64_t* whole = std::get_if<std::int64_t>(&value_)) {
        out += std::to_string(*whole);
    } else if (const double* number = std::get_if<double>(&value_)) {
        // JSON has no NaN nor infinity: they are written as null.
        out += std::isfinite(*number) ? number_to_text(*number) : "null";
    } else if (const std::string* text = std::get_if<std::string>(&value_)) {
        out += json_string(*text);
    } else if (const Array* array = std::get_if<Array>(&value_)) {
        if (array->empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < array->size(); ++i) {
            out += indent;
            (*array)[i].write(out, depth + 1);
            out += i + 1 < array->size() ? ",\n" : "\n";
        }
        out += closing + "]";
    } else if (const Object* object = std::get_if<Object>(&value_)) {
        if (object->empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        for (std::size_t i = 0; i < object->size(); ++i) {
            out += indent + json_string((*object)[i].first) + ": ";
            (*object)[i].second.write(out, depth + 1);
            out += i + 1 < object->size() ? ",\n" : "\n";
        }
        out += closing + "}";
    }
}

std::string json_string(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}
