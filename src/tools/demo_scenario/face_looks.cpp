// How each character of the demo looks (face i belongs to character i).
#include "tools/demo_scenario/scenario_data.h"

namespace {
constexpr uint32_t kSkinFair = 0xF3D5B8, kSkinWarm = 0xE9C29C, kSkinTan = 0xD9A97F, kSkinPale = 0xF6E0CC;
constexpr uint32_t kBlack = 0x1E1A1A, kBrown = 0x4A3024, kGrey = 0x8C8A88, kWhite = 0xE4E2DE, kBlue = 0x22263A;
}  // namespace

// Fields: background, clothing, accent, skin, hair, hairStyle, brow, beard, mouth, female, old, armour.
const FaceLook kDemoFaceLooks[kDemoCharacterCount] = {
    {0x8C8478, 0x6A6458, 0x3E3A34, kSkinWarm, kBlack, kHairCap, 0, 0, 0, false, false, false},  // 代官
    // The seven great kings, on their own colours.
    {0xD23A32, 0x7A1E1A, 0xE2BC4A, kSkinTan, kBlack, kHairHelmet, 1, 1, 2, false, false, true},    // 緋村 玄信
    {0x2F66D0, 0x223C78, 0xC8D4F0, kSkinFair, kBlue, kHairTied, 0, 3, 0, false, false, false},     // 蒼井 義高
    {0xE2B22A, 0x8A5A1A, 0xF4E4A8, kSkinWarm, kGrey, kHairCap, 2, 1, 1, false, true, false},       // 金城 道誉
    {0x2FA65A, 0x1E5E3A, 0xE8A0B0, kSkinPale, kBlack, kHairLong, 2, 0, 1, true, false, false},     // 翠川 静
    {0x8A46B8, 0x4A2A64, 0x6A5478, kSkinWarm, kWhite, kHairHood, 0, 2, 0, false, true, false},     // 紫堂 頼母
    {0xE8782A, 0x8A3A14, 0x3A2A20, kSkinTan, kBrown, kHairShort, 1, 0, 2, false, false, true},     // 朱鷺 鬼丸
    {0x2AA8B4, 0x1A4E58, 0xD8E8E8, kSkinWarm, kBlack, kHairTopknot, 0, 2, 2, false, false, true},  // 白峰 宗久
    // The kings.
    {0xA89070, 0x8A2A24, 0xD8B860, kSkinTan, kBlack, kHairHelmet, 1, 0, 2, false, false, true},     // 赤松 景虎
    {0x9A8A7A, 0x5A3A2A, 0xC8A070, kSkinTan, kBlack, kHairTopknot, 1, 1, 0, false, false, false},   // 火野 重蔵
    {0x7A90A0, 0x3A5A78, 0xE0E4EC, kSkinFair, kBlack, kHairTopknot, 0, 0, 0, false, false, false},  // 浅葱 兼続
    {0x8898A8, 0x2E4060, 0xB8A070, kSkinWarm, kBrown, kHairTied, 1, 0, 2, false, false, true},      // 青柳 直孝
    {0xB8A0A8, 0x7A3A5A, 0xF0D8E0, kSkinPale, kBlack, kHairLong, 0, 0, 1, true, false, false},      // 鳴瀬 千代
    {0xB0A070, 0x6A5A2A, 0xE0D0A0, kSkinWarm, kGrey, kHairTopknot, 2, 2, 1, false, true, false},    // 黄瀬 宗兵衛
    {0x9A9080, 0x3A3A4A, 0xD8D0B8, kSkinFair, kBlack, kHairCap, 2, 0, 0, false, false, false},      // 萩原 惟光
    {0x98B088, 0x4A6A3A, 0xF0C0A0, kSkinPale, kBrown, kHairLong, 2, 0, 1, true, false, false},      // 若草 弥生
    {0x7A9A7A, 0x2A4A2A, 0x8A7A50, kSkinTan, kBlack, kHairHelmet, 0, 2, 2, false, false, true},     // 深緑 嘉門
    {0xA098B0, 0x4A3A6A, 0xD8C8E8, kSkinWarm, kBlack, kHairShort, 0, 1, 0, false, false, false},    // 菖蒲 元春
    {0xB0A8B8, 0x5A4A6A, 0xE8E0F0, kSkinFair, kGrey, kHairCap, 2, 3, 1, false, true, false},        // 藤堂 清麿
    {0xB08870, 0x6A2A1A, 0x2A2020, kSkinTan, kBlack, kHairShort, 1, 2, 2, false, false, true},      // 茜 鉄心
    {0xB09070, 0x8A4A1A, 0xE0C090, kSkinWarm, kBrown, kHairTied, 1, 0, 1, false, false, false},     // 柿崎 弥太郎
    {0x80A0A8, 0x2A5A64, 0xE0ECEC, kSkinFair, kBlack, kHairTied, 0, 1, 0, false, false, true},      // 水城 光成
    {0x90A0A8, 0x3A4A54, 0x8A96A0, kSkinWarm, kWhite, kHairHood, 2, 3, 0, false, true, false},      // 氷室 玄斎
    {0xA8B8C0, 0x4A6A80, 0xF0F0F8, kSkinPale, kBlue, kHairLong, 0, 0, 0, true, false, false},       // 雪村 早苗
    {0x8898A0, 0x2A3440, 0xA0A8B0, kSkinTan, kBlack, kHairTopknot, 1, 0, 2, false, false, true},    // 霧島 隼人
};
