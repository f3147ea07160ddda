/*
 * Holds the theme catalogue as one table whose rows list a name, five colours and a background
 * painter, in ThemeDefinition's field order, and hands it out by reference. Each colour is a
 * 0xRRGGBB number; for example, 0x8B0000 is red 139, green 0, blue 0. Names keep their spaces and
 * case, as in "Thanks giving", because they become file name stems.
 */
#include "ThemeTable.h"

const std::vector<ThemeDefinition>& ThemeDefinitions()
{
    // As a function-local static, the table is built once on the first call, with thread-safe
    // initialisation, and lives until the program ends, so the returned reference and the name
    // pointers stay valid.
    static const std::vector<ThemeDefinition> themes = {
        // name              menuFore   menuBack   font       frame      menuFont
        {"Christmas",        0xFFD700, 0x8B0000, 0xFFFFFF, 0xF4E4BC, 0xFFFFFF, DrawChristmas},
        {"New Year",         0xFFD166, 0x141238, 0xF8F4FF, 0xEF476F, 0xE9E4FF, DrawNewYear},
        {"Valentine",        0xFFFFFF, 0xC2185B, 0x7A0C35, 0xFFFFFF, 0xFFE4EC, DrawValentine},
        {"Halloween",        0xFF8C1A, 0x1A0F0A, 0xFFE9C7, 0xFF8C1A, 0xF5D0A9, DrawHalloween},
        {"Thanks giving",    0xFFE0A3, 0x6B3A1E, 0x4A2511, 0xB8621B, 0xFBEBD0, DrawThanksgiving},
        {"April fool day",   0xFFD60A, 0x7B2CBF, 0x2B2B2B, 0xEF476F, 0xFFFFFF, DrawAprilFool},
        {"Birthday",         0xFFCA3A, 0xFF595E, 0x5A3D7A, 0x1982C4, 0xFFFFFF, DrawBirthday},
        {"mountaineering",   0xE63946, 0x2F3E4E, 0x1B263B, 0xF1FAEE, 0xE0E6EC, DrawMountaineering},
        {"Skating",          0xC1121F, 0x2C6E9E, 0x12355B, 0xFFFFFF, 0xEAF6FF, DrawSkating},
        {"Boating",          0xFFD34E, 0x0B3C5D, 0x0B3C5D, 0xFFFFFF, 0xD6EAF8, DrawBoating},
        {"Swimming",         0xFFFFFF, 0x023E8A, 0xFFFFFF, 0xE63946, 0xCAF0F8, DrawSwimming},
        {"Camping",          0xF77F00, 0x1C2541, 0xFCEFD4, 0xE76F51, 0xDDE4F0, DrawCamping},
        {"Picnic",           0xFFD60A, 0xB5171F, 0x1B4332, 0xFFFFFF, 0xFFFFFF, DrawPicnic},
        {"Family",           0xFFE5B4, 0xB23A48, 0x5E2129, 0xFFFFFF, 0xFFF1E0, DrawFamily},
        {"Clothing",         0xF4A261, 0x3D405B, 0x3D405B, 0x8D99AE, 0xF4F1DE, DrawClothing},
        {"Food",             0xFCBF49, 0x2D6A4F, 0x3A2E22, 0xE76F51, 0xF1FAEE, DrawFood},
        {"House",            0xF4D35E, 0x264653, 0x1D3557, 0xFFFFFF, 0xEDF6F9, DrawHouse},
        {"Tools",            0xFFB703, 0x212529, 0x212529, 0x495057, 0xE9ECEF, DrawTools},
        {"Vehicle",          0xFFE29A, 0x1D3557, 0x3A1F04, 0xD62828, 0xF1FAEE, DrawVehicle},
        {"Spring",           0xFF8FAB, 0x2D6A4F, 0x1B4332, 0xFFFFFF, 0xF0FFF4, DrawSpring},
        {"Summer",           0xFFD60A, 0x0077B6, 0x023047, 0xFFFFFF, 0xFFFFFF, DrawSummer},
        {"Autumn",           0xF59F00, 0x5C3A21, 0x4A1C0C, 0xFFF3E0, 0xFDE2C4, DrawAutumn},
        {"Winter",           0x8DA9C4, 0x1B3A57, 0x13293D, 0xFFFFFF, 0xE0ECF5, DrawWinter},
        {"Standard",         0xFFFFFF, 0x1E2030, 0xEDF2F4, 0x8D99AE, 0xC9D1DC, DrawStandard},
        {"Other (1)",        0xFF9E00, 0x240046, 0xF3E8FF, 0x9D4EDD, 0xE0CCFF, DrawOther},
    };
    // Row order is the order in which WriteThemes visits and writes the themes.
    return themes;
}
