/*
 * Turns the nodes of a Data tree into C++ values and throws an Error with the file and the path
 * when a node does not fit. The ReadField overloads fetch text through Field::Text, Numbers or
 * Items, which check its kind, and then parse it. Records go through Fields: Bind pairs the listed
 * names with members, Take finds a member's key and marks it as taken, and RejectUnknownKeys must
 * come after the last Bind, since it reports whatever is still unmarked. Enum values are found by
 * walking the enumerator list as it was written in the source.
 */
#include "engine/assets/Field.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {

namespace {

using Kind = Data::Kind;

/// Removes and returns what comes before the next separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator, head is the whole text, and the min keeps substr in bounds and leaves
    // `text` empty. Trimming the rest makes a run of blanks count as one separator: "1   2" split
    // at ' ' gives "1" and "2".
    const std::string_view head = text.substr(0, text.find(separator));
    text = Trim(text.substr(std::min(head.size() + 1, text.size())));
    return Trim(head);
}

/// The part of a member's name that a key must match: of `parts.x` only the last word, without the
/// underscore of a private field.
std::string_view BareName(std::string_view member) {
    // Without a dot, rfind gives npos, and adding 1 wraps round to 0, so nothing is removed.
    member.remove_prefix(member.rfind('.') + 1);
    if (member.starts_with('_')) {
        member.remove_prefix(1);
    }
    return member;
}

/// Whether `name` is `bare`, or `bare` with a capital, given as `capital`. The first letters are compared
/// before the rest, since most keys of an object differ there.
bool Matches(std::string_view name, std::string_view bare, char capital) {
    return name.size() == bare.size() && !name.empty() && (name[0] == bare[0] || name[0] == capital) &&
           name.substr(1) == bare.substr(1);
}

char Capital(std::string_view bare) {
    // toupper is undefined for negative values, which a plain char may hold; hence the cast.
    return bare.empty() ? '\0' : char(std::toupper(static_cast<unsigned char>(bare[0])));
}

template <class Number>
Number ReadNumber(const Field& field, std::optional<Number> (*parse)(std::string_view),
                  const char* expected) {
    const std::string& text = field.Text(Kind::Number, expected);
    const std::optional<Number> number = parse(text);
    if (!number) {
        field.Fail(fmt::format("expected {}, found '{}'", expected, text));
    }
    return *number;
}

// One number fills all parts, while a shorter list leaves the rest at 0: for a Vec3, "2" gives (2,
// 2, 2) and "1 2" gives (1, 2, 0). Parts that a map leaves out become 0 too, instead of keeping
// the former value.
template <class Vector>
void ReadVector(const Field& field, Vector& value) {
    constexpr int Length = Vector::length();
    if (field.Value().Type == Kind::Map) {
        Vec4 parts(0);
        Fields fields(field);
        fields.Bind("x, y, z, w", parts.x, parts.y, parts.z, parts.w);
        fields.RejectUnknownKeys();
        value = Vector(parts);
        return;
    }
    const std::vector<float> numbers = field.Numbers(1, Length);
    value = Vector(numbers.size() == 1 ? numbers[0] : 0);
    // Writes through a pointer to x, so the parts must lie one after another in memory.
    std::ranges::copy(numbers, &value.x);
}

/// Calls `visit(name, value)` for the entries of a list such as "Left, Right = 4" until it returns true.
template <class Visitor>
bool FindEnumerator(std::string_view enumerators, Visitor visit) {
    for (int value = 0; !enumerators.empty(); ++value) {
        std::string_view entry = TakeUntil(enumerators, ',');
        const std::string_view name = TakeUntil(entry, '=');
        // An entry without a number keeps the running count, and one with a number restarts it for
        // those that follow, as in C++: "Left, Right = 4, Up" gives 0, 4 and 5.
        value = ParseInt(entry).value_or(value);
        if (visit(name, value)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Untyped text passes for every kind, because XML does not tell a number from a word. Asking for
// Kind::Untyped itself refuses all other kinds.
const std::string& Field::Text(Kind kind, std::string_view expected) const {
    if (_data.Type != kind && _data.Type != Kind::Untyped) {
        Fail(fmt::format("expected {}", expected));
    }
    return _data.Text;
}

std::vector<float> Field::Numbers(std::size_t least, std::size_t most) const {
    std::vector<float> numbers;
    if (_data.Type == Kind::List) {
        // Goes through the vector overload, which makes a Field for each entry, so a bad one is
        // reported with its index.
        ReadField(*this, numbers);
    } else {
        std::string_view text = Trim(_data.Type == Kind::Number ? _data.Text : Text(Kind::String, "numbers"));
        while (!text.empty()) {
            const std::optional<float> number = ParseFloat(TakeUntil(text, ' '));
            if (!number) {
                Fail(fmt::format("expected numbers with blanks between them, found '{}'", _data.Text));
            }
            numbers.push_back(*number);
        }
    }
    if (numbers.size() < least || numbers.size() > most) {
        Fail(fmt::format("expected {} to {} numbers, found {}", least, most, numbers.size()));
    }
    return numbers;
}

// The result refers either to the tree or to `storage`, so `storage` must live as long as the
// result is used. An empty text gives no entries; "a,,b" gives three, the middle one empty.
const std::vector<Data>& Field::Items(std::vector<Data>& storage) const {
    if (_data.Type == Kind::List) {
        return _data.Items;
    }
    for (std::string_view text = Trim(Text(Kind::Untyped, "a list")); !text.empty();) {
        storage.push_back(
            {.Type = Kind::Untyped, .Text = std::string(TakeUntil(text, ',')), .File = _data.File});
    }
    return storage;
}

void Field::Fail(std::string_view problem) const {
    const std::string path = Path();
    throw Error("{}: {}{}{}", _data.File ? *_data.File : "(no file)", path, path.empty() ? "" : ": ",
                problem);
}

std::string Field::Path() const {
    if (!_parent) {
        return _data.Key;
    }
    const std::string path = _parent->Path();
    if (_parent->_data.Type == Kind::List) {
        // The index is the distance from the start of the parent's Items, so a Field below a list
        // must refer to an element of that very vector, not to a copy.
        return fmt::format("{}[{}]", path, &_data - _parent->_data.Items.data());
    }
    // The dot is left out when either side is empty, as at a root without a key or for an entry
    // split from an attribute. A full path looks like Buttons[2].Label.
    return path.empty() || _data.Key.empty() ? path + _data.Key : path + "." + _data.Key;
}

Fields::Fields(const Field& map) : _map(map), _isTaken(map.Value().Items.size()) {
    // An XML element without content is a record that sets nothing, so all members keep their
    // values.
    const bool isEmptyElement = map.Value().Type == Kind::Untyped && map.Value().Text.empty();
    if (map.Value().Type != Kind::Map && !isEmptyElement) {
        map.Fail("expected a record with named fields");
    }
}

void Fields::RejectUnknownKeys() const {
    // Take marks only the first key that matches, so a map with both "speed" and "Speed" fails
    // here on the second one.
    for (std::size_t i = 0; i < _isTaken.size(); ++i) {
        if (!_isTaken[i] && !_map.Scope().AllowUnknownKeys) {
            Field(_map.Value().Items[i], _map).Fail("there is no such field");
        }
    }
}

bool Fields::IsNamedAfter(std::string_view name, std::string_view member) {
    const std::string_view bare = BareName(member);
    return Matches(name, bare, Capital(bare));
}

// Moves `names` past the name it returns. Bind calls this in a comma fold, which runs from left to
// right, and that keeps names and members in step.
std::string_view Fields::TakeName(const char*& names) {
    names += std::strspn(names, ", ");
    const std::string_view name(names, std::strcspn(names, ", "));
    names += name.size();
    return name;
}

const Data* Fields::Take(std::string_view member) {
    // Every object of a template binds each of its members so, against each of its keys: the member's name
    // is made ready once.
    const std::string_view bare = BareName(member);
    const char capital = Capital(bare);
    const std::vector<Data>& items = _map.Value().Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Matches(items[i].Key, bare, capital)) {
            _isTaken[i] = true;
            return &items[i];
        }
    }
    return nullptr;
}

void ReadField(const Field& field, bool& value) {
    const std::string& text = field.Text(Kind::Bool, "true or false");
    if (text != "true" && text != "false") {
        field.Fail(fmt::format("expected true or false, found '{}'", text));
    }
    value = text == "true";
}

void ReadField(const Field& field, int& value) {
    value = ReadNumber(field, ParseInt, "a whole number");
}

void ReadField(const Field& field, std::int64_t& value) {
    value = ReadNumber(field, ParseInt64, "a whole number");
}

void ReadField(const Field& field, float& value) {
    value = ReadNumber(field, ParseFloat, "a finite number");
}

void ReadField(const Field& field, double& value) {
    value = ReadNumber(field, ParseDouble, "a finite number");
}

// Only a string or untyped text is taken; a JSON number is refused, not converted.
void ReadField(const Field& field, std::string& value) {
    value = field.Text();
}

void ReadField(const Field& field, Vec2& value) {
    ReadVector(field, value);
}

void ReadField(const Field& field, Vec3& value) {
    ReadVector(field, value);
}

void ReadField(const Field& field, Vec4& value) {
    // Two or three numbers would leave the last edges at nought without a word, which reads like a margin on
    // every side and is not one.
    if (field.Value().Type != Kind::Map) {
        const std::size_t count = field.Numbers(1, 4).size();
        if (count == 2 || count == 3) {
            field.Fail("expected one number for all four or four numbers");
        }
    }
    ReadVector(field, value);
}

void ReadField(const Field& field, Quat& value) {
    // A map is refused here, as Numbers takes only a list, a number or text.
    const std::vector<float> angles = field.Numbers(1, 3);
    if (angles.size() == 2) {
        field.Fail("expected one angle or three");
    }
    value = FromEuler(angles.size() == 1 ? Vec3(0, 0, angles[0]) : Vec3(angles[0], angles[1], angles[2]));
}

void ReadField(const Field& field, Color& value) {
    const Data& data = field.Value();
    if (data.Type == Kind::Map) {
        Fields fields(field);
        // A part that is left out keeps what the colour held before, unlike in a vector.
        fields.Bind("r, g, b, a", value.r, value.g, value.b, value.a);
        fields.RejectUnknownKeys();
    } else if (data.Text.starts_with('#')) {
        const std::optional<Color> color = Color::Parse(data.Text);
        if (!color) {
            field.Fail(fmt::format("expected #rrggbb or #rrggbbaa, found '{}'", data.Text));
        }
        value = *color;
    } else {
        const std::vector<float> parts = field.Numbers(3, 4);
        // Alpha is 1 unless a fourth number is given: "1 0 0" gives (1, 0, 0, 1).
        value = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
    }
}

int detail::ReadEnumerator(const Field& field, std::string_view enumerators) {
    const Data& data = field.Value();
    int found = 0;
    if (!FindEnumerator(enumerators, [&](std::string_view name, int value) {
            found = value;
            // A JSON number is compared by value and must belong to an enumerator; anything else
            // must spell a name exactly, including case. `found` is set on every visit, so it
            // holds the match when the search stops.
            return data.Type == Kind::Number ? ParseInt(data.Text) == value : data.Text == name;
        })) {
        field.Fail(fmt::format("expected one of {}; found '{}'", enumerators, data.Text));
    }
    return found;
}

std::string_view detail::EnumeratorName(std::string_view enumerators, int value) {
    std::string_view found;
    const bool exists = FindEnumerator(enumerators, [&](std::string_view name, int candidate) {
        found = name;
        return candidate == value;
    });
    // After a failed search `found` holds the last name tried, so it counts only if there was a
    // match. The name is a view into `enumerators`, and the first of several names with the same
    // value wins.
    return exists ? found : "";
}

} // namespace engine
