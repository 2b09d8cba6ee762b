/*
 * Makes objects from a tree of nodes in two passes. Build places each object, adds its components
 * and goes on to the children, noting which fields are still to be read; MakeCopy then reads them
 * all. The root is inactive meanwhile, so nothing in the copy is active with unread fields.
 * Instantiate ends by giving the root its designed state, while InstantiateInactive leaves that to
 * the caller.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateNode.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct Anchors {
    Vec2 Min{0.5F};
    Vec2 Max{0.5F};
};

constexpr std::array<std::pair<std::string_view, Anchors>, 14> NamedAnchors{{
    {"center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"left", {{0, 0.5F}, {0, 0.5F}}},
    {"right", {{1, 0.5F}, {1, 0.5F}}},
    {"top", {{0.5F, 1}, {0.5F, 1}}},
    {"bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-width", {{0, 0.5F}, {1, 0.5F}}},
    {"fill-height", {{0.5F, 0}, {0.5F, 1}}},
}};

void ReadField(const Field& field, Anchors& anchors) {
    for (const auto& [name, named] : NamedAnchors) {
        if (name == field.Text()) {
            anchors = named;
            return;
        }
    }
    // Text that is no known name is read as numbers.
    const std::vector<float> numbers = field.Numbers(2, 4);
    // Two numbers serve as both points, so "0.5, 1" equals "top"; of four, the last two are the
    // upper point.
    anchors = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

/// The attributes of an <Object>.
struct Placement {
    bool active = true;
    std::optional<int> layer;
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};

    ENGINE_FIELDS(active, layer, position, rotation, scale)

    void ApplyTo(GameObject& object) const {
        // Without a layer attribute the object keeps the layer it has.
        object.SetLayer(layer.value_or(object.Layer()));
        object.transform().SetLocalPosition(position);
        object.transform().SetLocalRotation(rotation);
        object.transform().SetLocalScale(scale);
    }
};

/// The attributes of a <Rect>.
struct RectPlacement : Placement {
    Anchors anchor;
    Vec2 pivot{0.5F};
    Vec2 size{0};
    /// How far the left, bottom, right and top edges move inwards.
    Vec4 inset{0};

    ENGINE_FIELDS_AFTER(Placement, anchor, pivot, size, inset)

    void ApplyTo(GameObject& object) const {
        // Of the position set here only z lasts: SetOffsets below works out x and y anew, and
        // FitToParent keeps z.
        Placement::ApplyTo(object);
        RectTransform& rect = object.rectTransform();
        // A z scale of 0 counts as 1, so that depth is not flattened.
        rect.SetLocalScale({scale.x, scale.y, scale.z == 0 ? 1 : scale.z});
        rect.SetAnchors(anchor.Min, anchor.Max);
        // Anchors and pivot come before the offsets, because SetOffsets uses the pivot to turn
        // them into an anchored position.
        rect.SetPivot(pivot);
        // The lower left corner as seen from the anchor. Size (200, 100) at position 0 with pivot
        // 0.5 gives (-100, -50), and an inset of 10 all round gives offsets (-90, -40) and (90,
        // 40). With "fill" and size 0, the same inset leaves a margin of 10 on each side.
        const Vec2 min = Vec2(position) - size * pivot;
        rect.SetOffsets(min + Vec2(inset.x, inset.y), min + size - Vec2(inset.z, inset.w));
    }
};

/// Places an object and tells whether it is designed to be active.
template <class Attributes>
bool Place(const TemplateNode& node, GameObject& object) {
    Attributes attributes;
    ReadField(Field(node.Placement), attributes);
    attributes.ApplyTo(object);
    return attributes.active;
}

} // namespace

// What the first pass hands to the second. The entries refer to data in the template's nodes and
// do not copy it, so they are of use only while the template lives.
struct Template::Copy {
    struct Unread {
        Component& Target;
        const ComponentType& Type;
        const Data& Fields;
    };

    GameObject& Root;
    bool IsDesignedActive = true;
    std::vector<Unread> Components;
};

std::shared_ptr<Template> Template::LoadAsset(const std::string& name) {
    std::optional<TemplateNode> root = ReadTemplateFile(name);
    return root ? std::make_shared<Template>(std::move(*root)) : nullptr;
}

Template::Template(TemplateNode root) : _root(std::make_unique<TemplateNode>(std::move(root))) {}

// Defined here because the unique_ptr needs the complete TemplateNode to delete it.
Template::~Template() = default;

const std::string& Template::Name() const {
    return _root->Name;
}

GameObject& Template::Instantiate(Transform* parent) const {
    const Copy copy = MakeCopy(parent);
    copy.Root.SetActive(copy.IsDesignedActive);
    return copy.Root;
}

GameObject& Template::InstantiateInactive(Transform* parent) const {
    return MakeCopy(parent).Root;
}

Template::Copy Template::MakeCopy(Transform* parent) const {
    Copy copy{Scene::Current().CreateInactive(_root->Name, _root->IsRect, parent)};
    try {
        // Fields are read once all objects exist, because a reference may point to a later one.
        Build(*_root, copy.Root, copy);
        for (const auto& [component, type, fields] : copy.Components) {
            type.Read(Field(fields, {&component.gameObject(), &copy.Root}), component);
        }
    } catch (...) {
        // Removes the unfinished copy at once, so that a template that fails to load its fields
        // leaves no objects behind.
        Scene::Current().DestroyNow(copy.Root);
        throw;
    }
    return copy;
}

void Template::Build(const TemplateNode& node, GameObject& object, Copy& copy) {
    // The root's designed state is only noted, for Instantiate to apply at the end. Objects below
    // it get their flag directly, without SetActive, as they cannot be active under an inactive
    // root.
    const bool isActive = node.IsRect ? Place<RectPlacement>(node, object) : Place<Placement>(node, object);
    (&object == &copy.Root ? copy.IsDesignedActive : object._isActiveSelf) = isActive;

    for (const Data& fields : node.Components) {
        const ComponentType& type = *FindComponentType(fields.Key);
        copy.Components.push_back({object.AddComponent(type.Create()), type, fields});
    }
    for (const TemplateNode& child : node.Children) {
        // A child is created only when its parent is placed and has its components.
        Build(child, Scene::Current().CreateInactive(child.Name, child.IsRect, &object.transform()), copy);
    }
}

GameObject& Instantiate(std::string_view templateName, Transform* parent) {
    return Resources::Current().Require<Template>(templateName)->Instantiate(parent);
}

} // namespace engine
