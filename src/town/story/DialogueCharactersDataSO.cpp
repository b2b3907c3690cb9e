/*
 * Turns the story's character JSON into a map from id to name and portrait, and answers lookups
 * from that map. Load opens the content file and passes its root to Read, which judges each entry
 * by itself, so one bad entry does not cost the others. A lookup that misses still yields a figure
 * to draw.
 */
#include "town/story/DialogueCharactersDataSO.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"

namespace dunmere::town::story {

const CharacterData& DialogueCharactersDataSO::GetCharacterData(orders::CharacterId characterId) const {
    if (auto found = charactersData.find(characterId); found != charactersData.end()) return found->second;
    spdlog::error("story: no character entry for {}; an unnamed figure is shown", int(characterId));
    // A reference into this table, like the one above, so the table must outlive its use.
    return unknownCharacter;
}

DialogueCharactersDataSO DialogueCharactersDataSO::Read(const data::ContentValue& root) {
    DialogueCharactersDataSO table;
    for (const auto& [name, value] : root["charactersData"].Members()) {
        const auto id = platform::EnumFromName<orders::CharacterId>(name);
        if (!id || *id == orders::CharacterId::None) {
            value.Error("not a character; the entry is left out");
            continue;
        }
        CharacterData character;
        value.Read(character);
        if (character.characterName.empty() || character.characterSprite.empty()) {
            value.Error("a character needs a name and a portrait; the entry is left out");
            continue;
        }
        // Assignment, so a repeated id keeps its last entry.
        table.charactersData[*id] = std::move(character);
    }
    return table;
}

DialogueCharactersDataSO DialogueCharactersDataSO::Load(const std::string& file) {
    const auto content = data::ContentReader::Open(file, "the story's characters are unnamed");
    return Read(content.Root());
}

}  // namespace dunmere::town::story
