#pragma once

#include <span>

struct FormOverride {
    char32_t character;
    char32_t form; // the form whose strokes count
    const char *reason;
};

// Why a character that the corpus would admit is kept out of the dictionaries.
enum class ExclusionCategory {
    BadMeaning,
    Vulgar,
    AvoidedSound,
    SonPreference,
    NotoriousBearer,
    Technical,
    NotAName, // a function word, an abstract verb or an everyday thing
    OtherSex, // its meaning belongs to a child of the other sex
};

// Which dictionaries an exclusion or a kept entry applies to.
enum class ExclusionScope { Both, Girls, Boys };

struct Exclusion {
    char32_t character;
    ExclusionCategory category;
    ExclusionScope scope;
    const char *reason;
};

// A fine name character that the dictionary rules would leave out for too few uses or for its
// lean to the other sex.
struct KeptCharacter {
    char32_t character;
    ExclusionScope scope;
    const char *reason;
};

// An entry of the surname list that is a slip of the list, not a surname.
struct SurnameSlip {
    char32_t character;
    const char *reason;
};

// A real surname that the table of standard characters lacks: kept, or its families could not
// use the program.
struct KeptSurname {
    char32_t character;
    const char *reason;
};

struct ReadingOverride {
    char32_t character;
    const char *reading;
    const char *reason;
};

enum class WordCategory {
    Disease,
    Death,
    Crime,
    Sex,
    Insult,
    Vulgar,
    Brand,
    ProperName, // a place, person or foreign name that the tags and THUOCL lists miss
    Technical,  // a term of chemistry, medicine, physics or botany
    Unkind,     // an unkind or unlucky word or idiom
    Fragment,   // a fragment, a misspelling or a phrase the word list picked up
    HalfSaying, // half of a saying whose whole is unkind
    Misread,    // the word readings give a character a reading it does not have in the word
};

// A word a parent should not meet beside a child's name.
struct BlockedWord {
    const char *word;
    WordCategory category;
};

// An ordinary word that the word list tags as a person name.
struct KeptWord {
    const char *word;
};

// The hand-kept lists of the character tables; every entry says why it is there.
namespace HandLists {
std::span<const FormOverride> formOverrides();
std::span<const Exclusion> exclusions();
std::span<const KeptCharacter> keptCharacters();
std::span<const SurnameSlip> surnameSlips();
std::span<const KeptSurname> keptSurnames();
std::span<const ReadingOverride> readingOverrides();
std::span<const BlockedWord> blockedWords();
std::span<const KeptWord> keptWords();

const char *categoryName(ExclusionCategory category);
const char *scopeName(ExclusionScope scope);
bool inScope(ExclusionScope scope, int sex); // sex 0 girls, 1 boys
const char *categoryName(WordCategory category);
} // namespace HandLists
