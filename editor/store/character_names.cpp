/*
 * Holds a fixed list of 91 names and builds the path of a name's .jpg portrait. The path is made
 * from the program folder, a fixed subfolder and the name converted to program text. A name
 * containing a slash or backslash yields an empty path instead.
 */
#include "editor/store/character_names.h"

#include "platform/base/ansi.h"
#include "platform/base/paths.h"

namespace kestrane {

// The declared count must match the initializers; std::array fills any missing elements with empty
// views.
const std::array<std::string_view, 91> kCharacterNames = {
    "Ambrosia",   "Arclite",   "ASP",       "BlackJack", "Brock",     "Brutalis", "CannonBall",
    "Cleopatra",  "Cobalt",    "Corrosion", "Damarus",   "Diva",      "Domina",   "Faraleth",
    "Fate",       "Frostbite", "Gorge",     "Harlequin", "Horus",     "Hyena",    "Komek",
    "Lauren",     "Lilith",    "Makreth",   "Malcolm",   "Mandible",  "Memphis",  "Mokara",
    "Motig",      "MrCrow",    "Nebri",     "Prism",     "Rapier",    "Ravage",   "Reinha",
    "Remus",      "Renegade",  "Roc",       "Romulus",   "Rylisa",    "Sapphire", "Satin",
    "Scarab",     "Selig",     "Siren",     "Subversa",  "Syzygy",    "Thorax",   "Torch",
    "Widowmaker", "Wraith",    "Dominator", "Drekorig",  "Skakruk",   "Guardian", "Kraagesh",
    "Gaargod",    "Gkublok",   "ClanLord",  "Virus",     "Enigma",    "Cyclops",  "Cathode",
    "Axon",       "Divisor",   "Matrix",    "Xan",       "Jakob",     "Aryss",    "Tamika",
    "Othello",    "Azure",     "Annika",    "Riker",     "Garrett",   "Baird",    "Greith",
    "Zarina",     "Ophelia",   "Kaela",     "Rae",       "Kane",      "Outlaw",   "Abaddon",
    "Aurora",     "Glumpf",    "GothGirl",  "Karaash",   "BarkTooth", "Kragoth",  "Mekkor"};

std::string CharacterPicturePath(std::string_view name) {
    const std::string file = platform::ProgramTextFromFile(name);
    // Both separators are refused, so the name cannot add folders to the path; callers get an
    // empty string for such names.
    if (file.find_first_of("\\/") != std::string::npos) return {};
    return platform::ProgramFolder() + "\\Images\\Characters\\" + file + ".jpg";
}

}  // namespace kestrane
