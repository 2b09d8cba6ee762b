// A designed tree of objects, from which copies are made. docs/content.md describes the files.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

namespace engine {

struct TemplateNode;

class Template {
public:
    static std::shared_ptr<Template> LoadAsset(const std::string& name);

    explicit Template(TemplateNode root);
    ~Template();

    /// The file's name without its folders, which is also the name of each copy.
    const std::string& Name() const;

    /// Makes a copy under `parent`, placed as designed. Its fields are set first, then it wakes and is
    /// enabled, all before this returns. A bad field throws an Error that names it and leaves no copy.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    /// Makes a copy that has not woken, so that it can be set up before SetActive(true).
    GameObject& InstantiateInactive(Transform* parent = nullptr) const;

    /// Makes a copy and returns its T.
    template <class T>
    T& Instantiate(Transform* parent = nullptr) const {
        return Instantiate(parent).template RequireComponent<T>();
    }

private:
    struct Copy;

    static void Build(const TemplateNode& node, GameObject& object, Copy& copy);
    Copy MakeCopy(Transform* parent) const;

    std::unique_ptr<const TemplateNode> _root;
};

/// Makes a copy of the template of that name; throws if there is none.
GameObject& Instantiate(std::string_view templateName, Transform* parent = nullptr);

} // namespace engine
