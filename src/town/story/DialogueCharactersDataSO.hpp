// The characters who speak in the story (and who the heroes of the collection are): a name and a
// portrait for each, the portrait mirrored when it should face the other way.
#pragma once

#include <map>
#include <string>

#include "orders/OrderTypes.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::data {
class ContentValue;
}

namespace dunmere::town::story {

struct CharacterData {
    std::string characterName;
    bool isFlip = false;          // the portrait is mirrored horizontally
    std::string characterSprite;  // sprite name
    bool operator==(const CharacterData&) const = default;
};
DUNMERE_RECORD(CharacterData, characterName, isFlip, characterSprite)

struct DialogueCharactersDataSO {
    static constexpr const char* FILE_NAME = "town/story/characters.json";

    std::map<orders::CharacterId, CharacterData> charactersData;
    // A character without an entry: an empty name and a plain face.
    CharacterData unknownCharacter{"", false, "emoji:🙂"};

    // The character's entry; the unknown figure, with a log line, when there is none.
    const CharacterData& GetCharacterData(orders::CharacterId characterId) const;

    // {"charactersData": {"Emma": {"characterName": "Emma", "isFlip": false, "characterSprite": "emoji:👩"}}}.
    // An entry without a name or a portrait is named and left out.
    static DialogueCharactersDataSO Read(const data::ContentValue& root);
    static DialogueCharactersDataSO Load(const std::string& file = FILE_NAME);
};

}  // namespace dunmere::town::story
