// The JSON that every command prints with --json: a small tree of values
// written as text, keys in the order they were added, UTF-8 as it stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;  // null
    Json(bool value) : value_(value) {}
    Json(int value) : value_(std::int64_t(value)) {}
    Json(std::int64_t value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    // The texts as an array of strings.
    static Json strings(const std::vector<std::string>& texts);

    // Adds a key to an object (a null becomes an empty object first).
    Json& set(std::string key, Json value);
    // Adds an element to an array (a null becomes an empty array first).
    Json& add(Json value);

    // The text, indented by two spaces a level, with a final line break.
    std::string text() const;

private:
    void write(std::string& out, int depth) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_ = nullptr;
};

// A text in double quotes with JSON's escapes.
std::string json_string(std::string_view text);
