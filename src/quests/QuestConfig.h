// The records that hold the quest collections and how their quests look.
#pragma once

#include "quests/QuestRecords.h"

#include <optional>

namespace Tolvane {

class IQuestConfig {
public:
    virtual ~IQuestConfig() = default;

    virtual bool QuestsEnabled() const = 0;
    virtual int QuestUnlockLevel() const = 0;
    virtual const std::string& QuestDataJSON() const = 0;
    virtual std::vector<QuestMapping> QuestMappings() const = 0;
    /// The same list for every reader, so that remote collections put into it hold for all of them.
    virtual QuestCollectionList& QuestData() = 0;
};

class IBrevanorQuestConfig : public IQuestConfig {};

/// The plain record, with the shared quest types.
class ScriptableQuestConfig final : public IQuestConfig {
public:
    bool QuestsEnabled() const override { return _questsEnabled; }
    int QuestUnlockLevel() const override { return _questUnlockLevel; }
    const std::string& QuestDataJSON() const override { return _questDataJSON; }
    std::vector<QuestMapping> QuestMappings() const override { return _questMappings; }
    QuestCollectionList& QuestData() override { return _questData; }

    ENGINE_FIELDS(_questsEnabled, _questUnlockLevel, _questDataJSON, _questMappings, _questData)

private:
    bool _questsEnabled = false;
    int _questUnlockLevel = 0;
    std::string _questDataJSON;
    std::vector<QuestMapping> _questMappings;
    QuestCollectionList _questData;
};

namespace Brevanor {

struct CustomQuestData {
    BrevanorQuestTypes Type;
    int Goal = 0;
    int Reward = 0;
    int Amount = 0;

    Tolvane::QuestData GetData() const { return {Type, Goal, Reward, Amount}; }

    ENGINE_FIELDS(Type, Goal, Reward, Amount)
};

struct CustomQuestCollection {
    int CollectionQuestTimer = 0;
    std::vector<CustomQuestData> Quests;

    ENGINE_FIELDS(CollectionQuestTimer, Quests)
};

struct CustomQuestCollectionList {
    std::vector<CustomQuestCollection> Collections;

    QuestCollectionList GetQuests() const;

    ENGINE_FIELDS(Collections)
};

struct CustomQuestMapping {
    BrevanorQuestTypes Type;
    engine::Asset<engine::Sprite> Icon;
    std::string Description;

    QuestMapping GetMap() const { return {Type, Icon, Description}; }

    ENGINE_FIELDS(Type, Icon, Description)
};

struct CustomQuestMaps {
    std::vector<CustomQuestMapping> Quests;

    std::vector<QuestMapping> GetMaps() const;

    ENGINE_FIELDS(Quests)
};

} // namespace Brevanor

/// "Brevanor QuestConfig": the game's own collections and mappings.
class ScriptableBrevanorQuestConfig final : public IBrevanorQuestConfig {
public:
    bool QuestsEnabled() const override { return _questsEnabled; }
    int QuestUnlockLevel() const override { return _questUnlockLevel; }
    const std::string& QuestDataJSON() const override { return _questDataJSON; }
    std::vector<QuestMapping> QuestMappings() const override { return _questDisplays.GetMaps(); }
    /// Converted from the designer's collections at the first read.
    QuestCollectionList& QuestData() override;

    ENGINE_FIELDS(_questsEnabled, _questUnlockLevel, _questDataJSON, _questDisplays, _quests)

private:
    bool _questsEnabled = false;
    int _questUnlockLevel = 0;
    std::string _questDataJSON;
    Brevanor::CustomQuestMaps _questDisplays;
    Brevanor::CustomQuestCollectionList _quests;
    std::optional<QuestCollectionList> _questData;
};

/// The first mapping of that type, or none.
const QuestMapping* FindQuestMapping(const std::vector<QuestMapping>& mappings, const QuestType& type);

} // namespace Tolvane
