/*
 * Turns a template's XML into one tree of TemplateNode with everything it extends merged in.
 * ReadTemplateFile calls Read, which hands each file's text to a TemplateFile; where an element
 * extends another template, NewObject comes back to Read for that base, so the two recurse through
 * the whole chain. The element's own content is then applied over a copy of the base in document
 * order, so a later element sees what earlier ones added, changed or removed. The Chain is copied
 * at each level, while a single Bases is shared by the whole read.
 */
#include "engine/scene/TemplateNode.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/scene/ComponentRegistry.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>

namespace engine {

namespace {

using Kind = Data::Kind;

/// The templates that are being read, each extended by the one before.
using Chain = std::vector<std::string>;
/// The templates extended so far while one is read. Many of its objects extend the same few (an image, a
/// label), and each would otherwise be read and parsed again.
using Bases = std::map<std::string, TemplateNode, std::less<>>;

// Declared ahead because TemplateFile and Read call each other. Gives nullopt only when there is
// no such file; a damaged file throws.
std::optional<TemplateNode> Read(const std::string& name, Chain chain, Bases& bases);

// These two tags make a new object. Inside an object, other tags are an Override, a Remove or a
// component class.
bool IsObject(std::string_view tag) {
    return tag == "Object" || tag == "Rect";
}

// A slot in a list of children. It names the parent and an index rather than the node, because
// inserting and erasing need the list. A null Parent means that nothing was found, and a change to
// that list makes the index out of date.
struct Place {
    TemplateNode* Parent = nullptr;
    std::size_t Index = 0;
};

/// The nearest node below `top` that fits a path, which may skip levels.
Place Locate(TemplateNode& top, std::string_view path) {
    // Without a slash this is npos, and substr(0, npos) below is the whole path.
    const std::size_t slash = path.find('/');
    // Searching breadth first is what makes the match the nearest one. The queue grows during the
    // loop, so it is walked by index and its size is read anew each time.
    std::vector<TemplateNode*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        std::vector<TemplateNode>& children = queue[next]->Children;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].Name == path.substr(0, slash)) {
                const Place place =
                    slash == path.npos ? Place{queue[next], i} : Locate(children[i], path.substr(slash + 1));
                // A match on the first name alone is not enough. For "Panel/Label" with two Panels
                // of which only the second holds a Label, the first gives no place and the search
                // goes on to the second.
                if (place.Parent) {
                    return place;
                }
            }
            queue.push_back(&children[i]);
        }
    }
    return {};
}

// Reads one file. It keeps the text next to the parsed document, because Fail counts lines in it.
class TemplateFile {
public:
    // The path is shared because each Data made from this file points to it.
    TemplateFile(std::string path, std::string text, Chain chain, Bases& bases)
        : _path(std::make_shared<const std::string>(std::move(path))), _text(std::move(text)),
          _chain(std::move(chain)), _bases(bases) {}

    TemplateNode Parse() const {
        pugi::xml_document document;
        // load_buffer parses a copy of its own, so _text stays as it was read and offsets can be
        // looked up in it.
        const pugi::xml_parse_result result = document.load_buffer(_text.data(), _text.size());
        if (!result) {
            Fail(result.offset, result.description());
        }
        if (!IsObject(document.document_element().name())) {
            Fail(document.document_element().offset_debug(), "a template begins with <Object> or <Rect>");
        }
        return NewObject(document.document_element());
    }

private:
    TemplateNode NewObject(pugi::xml_node element) const {
        TemplateNode node;
        if (const pugi::xml_attribute extends = element.attribute("extends")) {
            // Checked before the base is read, as a loop would otherwise recurse without end. If A
            // extends B and B extends A, the chain is {A, B} when B's element asks for A.
            if (std::ranges::count(_chain, extends.value()) > 0) {
                Fail(element.offset_debug(), fmt::format("'{}' extends itself", extends.value()));
            }
            // A base read whole has no way back to any template on the chain, or reading it would have
            // failed.
            if (const auto known = _bases.find(std::string_view(extends.value())); known != _bases.end()) {
                // A copy, since Apply changes the node below and the stored base must stay as its
                // own file describes it.
                node = known->second;
            } else if (std::optional<TemplateNode> base = Read(extends.value(), _chain, _bases)) {
                node = _bases.emplace(extends.value(), std::move(*base)).first->second;
            } else {
                Fail(element.offset_debug(), fmt::format("there is no template '{}'", extends.value()));
            }
        }
        // A Rect anywhere along the chain makes the object a Rect; extending one with <Object>
        // does not undo that.
        node.IsRect |= element.name() == std::string_view("Rect");
        Apply(element, node);
        return node;
    }

    void Apply(pugi::xml_node element, TemplateNode& node) const {
        // Without a name attribute the object keeps the inherited name, which for a base is the
        // last part of its template's name.
        node.Name = element.attribute("name").as_string(node.Name.c_str());
        Data placement = Attributes(element);
        // These attributes steer the reading and do not place the object, so they must not reach
        // Placement.
        std::erase_if(placement.Items, [](const Data& item) {
            return item.Key == "name" || item.Key == "extends" || item.Key == "path" || item.Key == "before";
        });
        node.Placement.Merge(placement);

        // Counts the elements of each class within this one element, starting anew for each object
        // and Override. The keys view names inside the parsed document, which outlives this map.
        std::map<std::string_view, int> componentsSeen;
        for (const pugi::xml_node child : element.children()) {
            const std::string_view tag = child.name();
            if (IsObject(tag)) {
                AddChild(child, node);
            } else if (tag == "Override") {
                // An Override holds the same kinds of content as an object, so it goes through
                // Apply too, on a node that is already in the tree.
                const Place place = Require(child, "path", node);
                Apply(child, place.Parent->Children[place.Index]);
            } else if (tag == "Remove") {
                Remove(child, node);
            } else {
                ApplyComponent(child, componentsSeen[tag]++, node);
            }
        }
    }

    void AddChild(pugi::xml_node element, TemplateNode& node) const {
        // The path may lead to a deeper level. The new object then becomes a child of the parent
        // found there, not of `node`.
        const Place place = element.attribute("before") ? Require(element, "before", node)
                                                        : Place{&node, node.Children.size()};
        place.Parent->Children.insert(place.Parent->Children.begin() + std::ptrdiff_t(place.Index),
                                      NewObject(element));
    }

    void Remove(pugi::xml_node element, TemplateNode& node) const {
        // With a component attribute, every component of that class goes and a path is not looked
        // at. Removing nothing is an error, so a template notices when its base no longer has the
        // component.
        if (const pugi::xml_attribute component = element.attribute("component")) {
            if (std::erase_if(node.Components,
                              [&](const Data& data) { return data.Key == component.value(); }) == 0) {
                Fail(element.offset_debug(), fmt::format("there is no {} to remove", component.value()));
            }
            return;
        }
        const Place place = Require(element, "path", node);
        // The object goes with everything below it.
        place.Parent->Children.erase(place.Parent->Children.begin() + std::ptrdiff_t(place.Index));
    }

    /// The n-th element of a class changes the n-th inherited component of that class, or adds one.
    void ApplyComponent(pugi::xml_node element, int ordinal, TemplateNode& node) const {
        if (!FindComponentType(element.name())) {
            Fail(element.offset_debug(), fmt::format("there is no component class '{}'", element.name()));
        }
        Data fields = Value(element);
        // Value makes an element without attributes or children Untyped, but a component is a map
        // even when it sets no field.
        fields.Type = Kind::Map;
        for (Data& inherited : node.Components) {
            // The ordinal goes down only at components of this class. With ordinal 1 and two
            // inherited Images, the first lowers it to 0 and the second is merged; with only one
            // Image the loop ends and a second is added.
            if (inherited.Key == fields.Key && ordinal-- == 0) {
                inherited.Merge(fields);
                return;
            }
        }
        node.Components.push_back(std::move(fields));
    }

    // Callers may use the result's Parent unchecked, since a path that leads nowhere throws here.
    Place Require(pugi::xml_node element, const char* attribute, TemplateNode& node) const {
        const std::string_view path = element.attribute(attribute).value();
        const Place place = Locate(node, path);
        if (!place.Parent) {
            Fail(element.offset_debug(), fmt::format("{}: there is no object '{}'", attribute, path));
        }
        return place;
    }

    Data Attributes(pugi::xml_node element) const {
        Data data{.Type = Kind::Map, .Key = element.name(), .File = _path};
        for (const pugi::xml_attribute attribute : element.attributes()) {
            data.Items.push_back(
                {.Type = Kind::Untyped, .Text = attribute.value(), .Key = attribute.name(), .File = _path});
        }
        return data;
    }

    /// An element of <Item>s is a list, one with attributes or other elements a map, any other its text.
    Data Value(pugi::xml_node element) const {
        Data data = Attributes(element);
        for (const pugi::xml_node child : element.children()) {
            // Text and other nodes that are not elements are passed over, so text next to
            // attributes or child elements is dropped.
            if (child.type() == pugi::node_element) {
                data.Items.push_back(Value(child));
            }
        }
        if (element.child("Item")) {
            data.Type = Kind::List;
        } else if (data.Items.empty()) {
            data.Type = Kind::Untyped;
            data.Text = element.text().get();
        }
        return data;
    }

    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const {
        const std::string_view before =
            std::string_view(_text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
        throw Error("{}:{}: {}", *_path, std::ranges::count(before, '\n') + 1, problem);
    }

    std::shared_ptr<const std::string> _path;
    std::string _text;
    Chain _chain;
    // Owned by ReadTemplateFile, whose call outlasts each TemplateFile.
    Bases& _bases;
};

std::optional<TemplateNode> Read(const std::string& name, Chain chain, Bases& bases) {
    std::string path = "templates/" + name + ".xml";
    std::optional<std::string> text = Resources::Current().ReadFile(path);
    if (!text) {
        return std::nullopt;
    }
    // Only this file's own bases see the longer chain. Two objects side by side may therefore
    // extend the same template without seeming to form a loop.
    chain.push_back(name);
    TemplateNode root = TemplateFile(std::move(path), std::move(*text), std::move(chain), bases).Parse();
    // The file's name wins over a name attribute on the root: "ui/Button" gives "Button". Without
    // a slash, npos + 1 wraps to 0 and the whole name is kept.
    root.Name = name.substr(name.rfind('/') + 1);
    return root;
}

} // namespace

// The merged bases last for one call, so none are carried over to the next read.
std::optional<TemplateNode> ReadTemplateFile(const std::string& name) {
    Bases bases;
    return Read(name, {}, bases);
}

} // namespace engine
