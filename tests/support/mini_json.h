// Just enough JSON for tests that read kelvara's report and the viewer page's
// status: objects, arrays, strings (\uXXXX kept as '?' unless ASCII),
// numbers, true, false, null. A malformed text gives a null value and sets ok
// to false.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mini_json {

// Only the member that matches kind carries meaning. An object's fields live in a std::map, so
// keys come back sorted and a repeated key keeps the value parsed last.
struct Value {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool b = false;
    double n = 0;
    std::string s;
    std::vector<Value> items;
    std::map<std::string, Value> fields;

    // A missing key yields a shared static null Value rather than throwing, so chained lookups
    // such as v["a"]["b"][0] are always allowed. A non-object has no fields, so any key on it also
    // gives null.
    const Value& operator[](const std::string& key) const {
        static const Value none;
        auto it = fields.find(key);
        return it == fields.end() ? none : it->second;
    }
    const Value& operator[](size_t i) const {
        static const Value none;
        return i < items.size() ? items[i] : none;
    }
    // Any kind other than Array reports its field count, so a string or number gives 0.
    size_t size() const { return kind == Array ? items.size() : fields.size(); }
    bool isNull() const { return kind == Null; }
};

class Parser {
public:
    explicit Parser(const std::string& text) : t_(text) {}
    // ok is true only when no step failed and trailing whitespace ends the text exactly; for "1 2"
    // the value 1 comes back but ok is false, because i_ stops at the '2'.
    Value Parse(bool& ok) {
        ok_ = true;
        Value v = Any();
        Space();
        ok = ok_ && i_ == t_.size();
        return v;
    }

private:
    void Space() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
    }
    // Skips whitespace first and advances only on a match, so a failed Eat leaves i_ on the
    // unexpected character.
    bool Eat(char c) {
        Space();
        if (i_ < t_.size() && t_[i_] == c) return ++i_, true;
        return false;
    }
    Value Any() {
        Space();
        Value v;
        if (i_ >= t_.size()) return ok_ = false, v;
        const char c = t_[i_];
        if (c == '{') {
            v.kind = Value::Object;
            ++i_;
            if (Eat('}')) return v;
            do {
                Space();
                // Str demands an opening quote, so an unquoted key fails here and the partly
                // filled object is returned.
                Value key = Str();
                if (!Eat(':')) return ok_ = false, v;
                v.fields[key.s] = Any();
            } while (ok_ && Eat(','));
            if (!Eat('}')) ok_ = false;
        } else if (c == '[') {
            v.kind = Value::Array;
            ++i_;
            if (Eat(']')) return v;
            do v.items.push_back(Any());
            while (ok_ && Eat(','));
            if (!Eat(']')) ok_ = false;
        } else if (c == '"') {
            v = Str();
        } else if (t_.compare(i_, 4, "true") == 0) {
            v.kind = Value::Bool, v.b = true, i_ += 4;
        } else if (t_.compare(i_, 5, "false") == 0) {
            v.kind = Value::Bool, i_ += 5;
        } else if (t_.compare(i_, 4, "null") == 0) {
            // Leaves kind at Null.
            i_ += 4;
        } else {
            // Everything else goes to strtod, which also takes forms JSON does not, such as "+1",
            // hex or "inf". When nothing converts, end equals the start, ok_ turns false and i_
            // stays put.
            char* end = nullptr;
            v.kind = Value::Number;
            v.n = std::strtod(t_.c_str() + i_, &end);
            if (end == t_.c_str() + i_) ok_ = false;
            i_ = end - t_.c_str();
        }
        return v;
    }
    Value Str() {
        Value v;
        v.kind = Value::String;
        if (i_ >= t_.size() || t_[i_] != '"') return ok_ = false, v;
        for (++i_; i_ < t_.size() && t_[i_] != '"'; ++i_) {
            if (t_[i_] != '\\') {
                v.s += t_[i_];
                continue;
            }
            if (++i_ >= t_.size()) break;
            const char e = t_[i_];
            if (e == 'u' && i_ + 4 < t_.size()) {
                const long code = std::strtol(t_.substr(i_ + 1, 4).c_str(), nullptr, 16);
                v.s += code < 0x80 ? static_cast<char>(code) : '?';
                i_ += 4;
            } else {
                // Named escapes map to their control characters; any other escaped character, such
                // as a quote or backslash, is kept as itself.
                v.s += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == 'b' ? '\b' : e == 'f' ? '\f' : e;
            }
        }
        // Running out of text without a closing quote is an error; ++i_ steps over the closing
        // quote.
        if (i_ >= t_.size()) ok_ = false;
        ++i_;
        return v;
    }
    // Only a reference to the constructor's text is held, so the text must outlive the Parser; the
    // free Parse below keeps it alive for the whole call.
    const std::string& t_;
    size_t i_ = 0;
    bool ok_ = true;
};

inline Value Parse(const std::string& text, bool& ok) { return Parser(text).Parse(ok); }

}  // namespace mini_json
