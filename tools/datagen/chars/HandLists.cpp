/*
 * Keeps hand-made decisions about characters and words as constant arrays and gives the rest of
 * the program read-only views of them. The arrays sit in an unnamed namespace, so other sources
 * reach them through the accessors, which return a whole table in source order without searching,
 * filtering or copying. Being constexpr, the tables are ready before any dynamic initialisation
 * and last until the program ends, so a span may be stored, as DictionaryRules does with the
 * exclusions. std::to_array takes each length from the rows, so a new row needs no count changed.
 */
#include "HandLists.h"

#include <array>

namespace {
// Forms OpenCC's first candidate gets wrong for names and surnames. A surname keeps its own form
// where the traditional candidate is another word that the simplification merged into it.
constexpr auto overrides = std::to_array<FormOverride>({
    {U'于', U'于', "surname 于 is its own character; 於 is the preposition"},
    {U'余', U'余', "surname 余 is its own character; 餘 means surplus"},
    {U'范', U'范', "surname 范 is its own character; 範 means model"},
    {U'后', U'后', "surname 后 (empress) is its own character; 後 means behind"},
    {U'干', U'干', "surname 干 is its own character; 幹/乾 are other words"},
    {U'谷', U'谷', "surname 谷 (valley) is its own character; 穀 means grain"},
    {U'郁', U'郁', "surname 郁 (fragrant) is its own character; 鬱 means gloomy"},
    {U'岳', U'岳', "surname 岳 is written 岳; 嶽 is the mountain word"},
    {U'党', U'党', "surname 党 is its own character; 黨 means party"},
    {U'朴', U'朴', "surname 朴 (Piao) is its own character; 樸 means plain"},
    {U'丑', U'丑', "surname and earthly branch 丑; 醜 means ugly"},
    {U'种', U'种', "surname 种 (Chong) is its own character; 種 means seed"},
    {U'咸', U'咸', "surname 咸 (all) is its own character; 鹹 means salty"},
    {U'台', U'台', "surname 台 is its own character; 臺/檯/颱 are other words"},
    {U'曲', U'曲', "surname 曲 is its own character; 麴 means yeast"},
    {U'吁', U'吁', "surname 吁 is its own character; 籲 (appeal, 32 strokes) is another word"},
    {U'占', U'占', "surname 占 is its own character; 佔 means occupy"},
    {U'栗', U'栗', "surname 栗 (chestnut) is its own character; 慄 means shiver"},
    {U'涂', U'涂', "surname 涂 is its own character; 塗 means smear"},
    {U'游', U'游', "surname and name 游 (swim) is its own character; 遊 means travel"},
    {U'采', U'采', "in names 采 (风采, 神采) is its own character; 採 means pick"},
    {U'斗', U'斗', "in names 斗 is the dipper (北斗); 鬥 means fight"},
    {U'里', U'里', "in names 里 (village, home) is its own character; 裏 means inside"},
    {U'云', U'雲', "in names 云 stands for 雲 (cloud), not 云 (to say)"},
    {U'丰', U'豐', "in names 丰 is counted as 豐 (abundant)"},
    {U'杰', U'傑', "in names 杰 is counted as 傑 (outstanding), 12 strokes"},
    {U'艳', U'艷', "in names 艳 is counted as 艷, the form naming books use, not 豔"},
    {U'发', U'發', "in names 发 stands for 發 (to prosper), not 髮 (hair)"},
});

using C = ExclusionCategory;
using S = ExclusionScope;
using W = WordCategory;

// Characters the corpus admits that no parent would choose for a child of that sex.
constexpr auto excluded = std::to_array<Exclusion>({
    {U'愚', C::BadMeaning, S::Both, "foolish (愚蠢, 愚昧)"},
    {U'枭', C::BadMeaning, S::Both,
     "the owl of legend that eats its mother; 枭雄 is a ruthless man"},
    {U'辞', C::BadMeaning, S::Both, "to take leave, to resign; 辞世 is to die"},
    {U'无', C::BadMeaning, S::Both, "nothing, without: a name that says the child has nothing"},
    {U'幻', C::BadMeaning, S::Both, "illusory, unreal (虚幻, 幻灭)"},
    {U'媚', C::BadMeaning, S::Both, "fawning, seductive (谄媚, 媚俗)"},
    {U'妃', C::BadMeaning, S::Both, "an emperor's concubine"},
    {U'嫚', C::BadMeaning, S::Both, "to slight, to insult (嫚骂)"},
    {U'迟', C::BadMeaning, S::Both, "late, slow, dull-witted (迟钝)"},
    {U'操', C::Vulgar, S::Both, "the common curse in its slang sense"},
    {U'淦', C::Vulgar, S::Both, "internet slang standing in for the curse 干"},
    {U'干', C::Vulgar, S::Both, "the curse in its slang sense; otherwise dry, to do"},
    {U'二', C::Vulgar, S::Both, "slang for silly, half-witted (二货)"},
    {U'咪', C::Vulgar, S::Both, "a cat's mew; 咪咪 is slang for breasts"},
    {U'四', C::AvoidedSound, S::Both, "sì sounds like 死 (death)"},
    {U'桑', C::AvoidedSound, S::Both, "sāng sounds like 丧 (mourning, funeral)"},
    {U'男', C::SonPreference, S::Girls, "a girl named male, in the hope that a son follows"},
    {U'弟', C::SonPreference, S::Girls, "younger brother: a girl's name that asks for a son"},
    {U'娣', C::SonPreference, S::Girls,
     "sounds like 弟 (younger brother): a girl's name that asks for a son"},
    {U'改', C::SonPreference, S::Girls, "to change, as in 改弟: the next child should be a boy"},
    {U'炀', C::NotoriousBearer, S::Both, "the posthumous name of the tyrant 隋炀帝"},
    {U'朕', C::NotoriousBearer, S::Both, "the emperor's word for himself"},
    {U'焓', C::Technical, S::Both, "enthalpy, a term of physics"},
    {U'钒', C::Technical, S::Both, "vanadium, a chemical element"},
    {U'镭', C::Technical, S::Both, "radium, a radioactive element"},
    {U'懂', C::NotAName, S::Both, "to understand, a verb; in the corpus mostly a slip for 董"},
    {U'拉', C::NotAName, S::Both, "to pull; in names it only spells foreign sounds"},
    {U'粒', C::NotAName, S::Both, "a grain, a pellet"},
    {U'腊', C::NotAName, S::Both, "cured meat (腊肉); the twelfth month"},
    {U'崴', C::NotAName, S::Both, "to sprain an ankle"},
    {U'换', C::NotAName, S::Both, "to exchange, to swap"},
    {U'栓', C::NotAName, S::Both, "a bolt, a stopper; 血栓 is a blood clot"},
    {U'豆', C::NotAName, S::Both, "a bean, an everyday food"},
    {U'檬', C::NotAName, S::Both, "only in 柠檬 (lemon)"},
    {U'灯', C::NotAName, S::Both, "a lamp, an everyday object"},
    {U'锁', C::NotAName, S::Both, "a lock, an everyday object"},
    {U'妹', C::NotAName, S::Both, "younger sister: a kinship word and pet name, not a given name"},
    {U'妞', C::NotAName, S::Both, "a colloquial word for a girl, a pet name"},
    {U'阿', C::NotAName, S::Both, "a prefix of address (阿姨, 阿哥)"},
    {U'单', C::NotAName, S::Both, "single, alone; a bill or list"},
    {U'闪', C::NotAName, S::Both, "to flash, to dodge; 闪了腰 is to strain the back"},
    {U'特', C::NotAName, S::Both, "especially, an adverb"},
    {U'娱', C::NotAName, S::Both, "entertainment (娱乐)"},
    {U'曰', C::NotAName, S::Both, "to say, a classical verb of quotation"},
    {U'围', C::NotAName, S::Both, "to surround, to besiege"},
});

// Entries of the surname list that are slips: misspellings and words picked up with the list.
constexpr auto slips = std::to_array<SurnameSlip>({
    {U'候', "a misspelling of the surname 侯; 候 means to wait"},
    {U'菜', "vegetable, a word picked up with the list"},
    {U'懂', "a misspelling of the surname 董; 懂 means to understand"},
    {U'阵', "a misspelling of the surname 陈; 阵 is a battle line"},
    {U'皱', "a misspelling of the surname 邹; 皱 is a wrinkle"},
    {U'疗', "to cure, a word picked up with the list"},
    {U'菇', "mushroom, a word picked up with the list"},
    {U'伙', "a partner, a word picked up with the list"},
    {U'侥', "only in 侥幸 (by luck); a word picked up with the list"},
    {U'炉', "a stove, a word picked up with the list"},
});

// Surnames outside the table of standard characters that are surnames all the same.
constexpr auto keptSurnameList = std::to_array<KeptSurname>({
    {U'卲', "a surname of its own (shào), not a variant of 邵; its families write it so"},
});

// Readings the rule still gets wrong for a name or a surname.
constexpr auto readings = std::to_array<ReadingOverride>({
    // Surnames that are no dictionary character: the surname's reading.
    {U'曾', "zēng", "the surname reads zēng; céng (already) is the adverb"},
    {U'单', "shàn", "the surname reads shàn"},
    {U'区', "ōu", "the surname reads ōu"},
    {U'仇', "qiú", "the surname reads qiú; chóu is hatred"},
    {U'任', "rén", "the surname reads rén"},
    {U'查', "zhā", "the surname reads zhā"},
    {U'盖', "gě", "the surname reads gě"},
    {U'解', "xiè", "the surname reads xiè"},
    {U'翟', "zhái", "the surname reads zhái"},
    {U'缪', "miào", "the surname reads miào"},
    {U'种', "chóng", "the surname reads chóng"},
    {U'秘', "bì", "the surname reads bì"},
    {U'折', "shé", "the surname reads shé"},
    {U'乜', "niè", "the surname reads niè; miē is to squint"},
    {U'都', "dū", "the surname reads dū; dōu is the adverb"},
    {U'那', "nā", "the surname reads nā"},
    {U'要', "yāo", "the surname reads yāo"},
    {U'藏', "zàng", "the surname reads zàng"},
    {U'薄', "bó", "the surname reads bó"},
    {U'洗', "xiǎn", "the surname reads xiǎn"},
    {U'訾', "zī", "the surname reads zī"},
    {U'过', "guō", "the surname reads guō"},
    {U'还', "huán", "the surname reads huán"},
    {U'勒', "lè", "the surname reads lè"},
    {U'揣', "chuài", "the surname reads chuài"},
    {U'粘', "nián", "the surname reads nián"},
    {U'於', "yū", "the surname reads yū"},
    {U'干', "gān", "the surname reads gān"},
    // Dictionary characters: the reading of the sense names use.
    {U'长', "cháng", "in names long, lasting (长青, 长生), not zhǎng (elder)"},
    {U'为', "wéi", "in names to do, to become (有为), not wèi (for)"},
    {U'少', "shào", "in names young (少华), not shǎo (few)"},
    {U'兴', "xīng", "in names to flourish (兴华, 振兴), not xìng (interest)"},
    {U'朝', "zhāo", "in names morning (朝阳, 朝晖), not cháo (dynasty)"},
    {U'冠', "guàn", "in names first, champion (冠军), not guān (a cap)"},
    {U'靓', "liàng", "in names beautiful (靓丽); jìng is the classical reading"},
    {U'泊', "bó", "in names calm, content (淡泊), not pō (a lake)"},
    {U'拓', "tuò", "in names to open up (开拓), not tà (to take a rubbing)"},
    {U'斗', "dǒu", "in names the Dipper (北斗), not dòu (to fight)"},
    {U'率', "shuài", "in names frank, to lead (率真), not lǜ (a rate)"},
    {U'劲', "jìng", "in names strong, upright (劲松, 刚劲), not jìn (effort)"},
    {U'桔', "jú", "parents write 桔 for the tangerine 橘; jié is only 桔梗"},
    {U'裳', "cháng", "in names a skirt (霓裳); the table lists only the neutral shang"},
});

// Words of the word list that a parent should not meet beside a child's name.
constexpr auto blocked = std::to_array<BlockedWord>({
    {"梅毒", W::Disease},     {"艾滋病", W::Disease},   {"艾滋病毒", W::Disease},
    {"冠心病", W::Disease},   {"过敏性", W::Disease},   {"抑郁症", W::Disease},
    {"克汀病", W::Disease},   {"炎症", W::Disease},     {"肝炎", W::Disease},
    {"肺炎", W::Disease},     {"皮炎", W::Disease},     {"肾炎", W::Disease},
    {"关节炎", W::Disease},   {"悬雍垂裂", W::Disease}, {"乙肝", W::Disease},
    {"乙型肝炎", W::Disease}, {"丙肝", W::Disease},     {"甲亢", W::Disease},
    {"便秘", W::Disease},     {"卵巢癌", W::Disease},   {"贲门癌", W::Disease},
    {"霍乱", W::Disease},     {"鼻窦炎", W::Disease},   {"发炎", W::Disease},
    {"角膜炎", W::Disease},   {"消炎", W::Disease},     {"鼻炎", W::Disease},
    {"支气管炎", W::Disease}, {"脑炎", W::Disease},     {"胃炎", W::Disease},
    {"肠炎", W::Disease},     {"脑膜炎", W::Disease},   {"气管炎", W::Disease},
    {"结膜炎", W::Disease},   {"心肌炎", W::Disease},   {"阑尾炎", W::Disease},
    {"胆囊炎", W::Disease},   {"九泉之下", W::Death},   {"墓志铭", W::Death},
    {"血淋淋", W::Death},     {"鲜血淋漓", W::Death},   {"惨绝人寰", W::Death},
    {"撒手人寰", W::Death},   {"砒霜", W::Death},       {"灵柩", W::Death},
    {"幽灵", W::Death},       {"去世", W::Death},       {"逝世", W::Death},
    {"永别", W::Death},       {"古墓", W::Death},       {"鹤顶红", W::Death},
    {"垂危", W::Death},       {"血泊", W::Death},       {"临死", W::Death},
    {"死刑", W::Death},       {"行刑", W::Death},       {"死於非命", W::Death},
    {"哀悼", W::Death},       {"致哀", W::Death},       {"宰杀", W::Death},
    {"勒死", W::Death},       {"斩首", W::Death},       {"腰斩", W::Death},
    {"屠杀", W::Death},       {"屠戮", W::Death},       {"死有余辜", W::Death},
    {"赌博", W::Crime},       {"卖国求荣", W::Crime},   {"纳粹主义", W::Crime},
    {"摸金校尉", W::Crime},   {"罂粟", W::Crime},       {"罂粟花", W::Crime},
    {"滔天罪行", W::Crime},   {"罪恶滔天", W::Crime},   {"滔天大罪", W::Crime},
    {"罪魁祸首", W::Crime},   {"盗魁", W::Crime},       {"肇事", W::Crime},
    {"肇事者", W::Crime},     {"肇事罪", W::Crime},     {"借端肇事", W::Crime},
    {"逍遥法外", W::Crime},   {"有期徒刑", W::Crime},   {"暴徒", W::Crime},
    {"洗劫", W::Crime},       {"敲诈勒索", W::Crime},   {"滥杀无辜", W::Crime},
    {"枉杀无辜", W::Crime},   {"伪钞", W::Crime},       {"假钞", W::Crime},
    {"草菅人命", W::Crime},   {"暴行", W::Crime},       {"阎王帐", W::Crime},
    {"阎王账", W::Crime},     {"肇乱", W::Crime},       {"肇事人", W::Crime},
    {"肇事案", W::Crime},     {"肇事车", W::Crime},     {"枪杀无辜", W::Crime},
    {"打情骂俏", W::Sex},     {"乱伦", W::Sex},         {"骄奢淫逸", W::Sex},
    {"同性恋", W::Sex},       {"艳遇", W::Sex},         {"勃起", W::Sex},
    {"聊以自慰", W::Sex},     {"勾引", W::Sex},         {"勾搭", W::Sex},
    {"赤裸", W::Sex},         {"赤裸裸", W::Sex},       {"卵巢", W::Sex},
    {"阴道", W::Sex},         {"阴茎", W::Sex},         {"奴才", W::Insult},
    {"太监", W::Insult},      {"臭名昭著", W::Insult},  {"不肖", W::Insult},
    {"不肖子孙", W::Insult},  {"恬不知耻", W::Insult},  {"愚鲁", W::Insult},
    {"鲁钝", W::Insult},      {"粗鲁", W::Insult},      {"榆木脑袋", W::Insult},
    {"榆木疙瘩", W::Insult},  {"沐猴而冠", W::Insult},  {"乳臭未乾", W::Insult},
    {"汉奸", W::Insult},      {"无耻之尤", W::Insult},  {"丑八怪", W::Insult},
    {"哑巴", W::Insult},      {"吝啬鬼", W::Insult},    {"徐娘半老", W::Insult},
    {"水性杨花", W::Insult},  {"无赖", W::Insult},      {"活阎王", W::Insult},
    {"忽悠", W::Vulgar},      {"撒尿", W::Vulgar},      {"姗拉娜", W::Brand},
    {"仙妮蕾德", W::Brand},   {"优妮姿", W::Brand},     {"技嘉", W::Brand},
    {"瑞银", W::Brand},       {"阁瑞斯", W::Brand},     {"微软", W::Brand},
    {"伟哥", W::Brand},       {"浦发", W::Brand},       {"茅台", W::Brand},
    {"鲁银投资", W::Brand},
});

// Ordinary words that the word list tags as person names.
constexpr auto kept = std::to_array<KeptWord>({
    {"阳光"},   {"光荣"},   {"卓越"},   {"凤凰"},     {"英俊"},   {"明白"},   {"武功"},
    {"文明"},   {"宝玉"},   {"王朝"},   {"道德"},     {"卫星"},   {"雷达"},   {"太后"},
    {"荣誉"},   {"古老"},   {"汉白玉"}, {"丘陵"},     {"言语"},   {"武林"},   {"明星"},
    {"宫殿"},   {"权威"},   {"老太太"}, {"师傅"},     {"侍卫"},   {"维生素"}, {"帝王"},
    {"宣言"},   {"胡同"},   {"玉米"},   {"顾问"},     {"花岗岩"}, {"王爷"},   {"智慧"},
    {"贡献者"}, {"王公"},   {"白雪"},   {"高峰"},     {"齐声"},   {"祖先"},   {"石英"},
    {"友谊"},   {"金殿"},   {"侍郎"},   {"英勇"},     {"齐全"},   {"黄金周"}, {"顾客"},
    {"辛勤"},   {"古建筑"}, {"玉石"},   {"寻思"},     {"胡子"},   {"须弥座"}, {"青少年"},
    {"光辉"},   {"叶子"},   {"安静"},   {"祖宗"},     {"保健"},   {"谢谢"},   {"宝贝"},
    {"红旗"},   {"子孙"},   {"宝贵"},   {"封建王朝"}, {"康复"},   {"诸如"},   {"梅花"},
    {"青青"},   {"伯伯"},   {"吉祥"},   {"诸侯"},     {"鹿角"},   {"元帅"},   {"雪山"},
    {"杜鹃花"}, {"宝剑"},   {"宁可"},   {"山珍"},     {"大侠"},   {"陈述"},   {"荣获"},
    {"丛林"},   {"小康"},   {"老虎"},   {"双喜"},     {"明珠"},   {"温泉"},   {"黎明"},
    {"陈列"},   {"望远镜"}, {"乌云"},   {"宁静"},     {"蓝天"},   {"左翼"},   {"宝石"},
    {"小雨"},   {"朱红"},   {"容纳"},   {"柴禾"},     {"杜绝"},   {"沙丘"},   {"白莲"},
    {"晋升"},   {"仁兄"},   {"云母"},   {"童子"},     {"祝贺"},   {"慈善"},   {"松树"},
    {"兰花"},   {"黑陶"},   {"岳父"},   {"蓬勃"},     {"谢恩"},   {"英才"},   {"凌厉"},
    {"荣耀"},   {"旷野"},   {"桂花"},   {"乔木"},     {"毛巾"},   {"博士生"}, {"麦子"},
    {"郎中"},   {"胡萝卜"}, {"银杏"},   {"朴素"},     {"陈设"},   {"迎宾"},   {"刚毅"},
    {"宾客"},   {"华丽"},   {"黄龙"},   {"弘扬"},     {"恩师"},   {"燕子"},   {"金字塔"},
    {"福晋"},   {"石柱"},   {"博雅"},   {"丹田"},     {"白云"},   {"伯爵"},   {"孔雀"},
    {"伯父"},   {"龙王"},   {"杜仲"},   {"小提琴"},   {"朱砂"},   {"戈壁"},   {"巧克力"},
    {"亚军"},   {"慕名"},   {"仰天"},   {"李子"},     {"熊掌"},   {"廉政"},   {"贝母"},
    {"焦黄"},   {"凌空"},   {"雷声"},   {"温馨"},     {"蓝图"},   {"殷勤"},   {"灵敏"},
    {"伯母"},   {"明智"},   {"奥妙"},   {"金钱豹"},   {"祝福"},   {"陈旧"},   {"巧遇"},
    {"贝壳"},   {"老伯"},   {"龙宫"},   {"宫阙"},     {"仁义"},   {"拓宽"},   {"徐徐"},
    {"郎君"},   {"高雅"},   {"富豪"},   {"敬仰"},     {"凯旋"},   {"罗汉"},   {"空旷"},
    {"越冬"},   {"雷霆"},   {"柳树"},   {"丹青"},     {"许诺"},   {"岳母"},   {"晋级"},
    {"涂抹"},   {"玄武岩"}, {"玉兰"},   {"九卿"},     {"波涛"},   {"但凡"},   {"斯文"},
    {"苍天"},   {"寒暄"},   {"朱笔"},   {"孙女"},     {"洪亮"},   {"权衡"},   {"富翁"},
    {"仁慈"},   {"冉冉"},   {"熊熊"},   {"容颜"},     {"滑冰"},   {"恩公"},   {"荆棘"},
    {"爱戴"},   {"秋风"},   {"希奇"},   {"通晓"},     {"宇航"},   {"慈祥"},   {"红霞"},
    {"木兰"},   {"朱雀"},   {"小舟"},   {"马虎"},     {"卓绝"},   {"和睦"},   {"罗盘"},
    {"康宁"},   {"招贤"},   {"渊博"},   {"梁柱"},     {"同仁"},   {"老翁"},   {"封疆"},
    {"利禄"},   {"燕麦"},   {"冷杉"},   {"旷古"},     {"丹墀"},   {"爱慕"},   {"苗子"},
    {"蓬莱"},   {"桂冠"},   {"龙凤"},   {"香甜"},     {"盘桓"},   {"凌驾"},   {"明哲"},
    {"丁香"},   {"紫红色"}, {"滑翔"},   {"慈爱"},     {"蓝布"},   {"云杉"},   {"碧波"},
    {"栗子"},   {"杨树"},   {"平添"},   {"殷红"},     {"祝寿"},   {"希冀"},   {"碧玉"},
    {"翠绿"},   {"饶恕"},   {"安逸"},   {"赫赫"},     {"宛然"},   {"凯歌"},   {"恩赐"},
    {"侯爵"},   {"佩剑"},   {"柳枝"},   {"小鹿"},     {"马兰"},   {"矫健"},   {"佩刀"},
    {"梅雨"},   {"蓝宝石"}, {"乌托邦"}, {"老鹰"},     {"公卿"},   {"贺喜"},   {"双赢"},
    {"亦然"},   {"晓谕"},   {"鹿茸"},   {"弓弩"},     {"云霄"},   {"齐鲁"},   {"梅花鹿"},
    {"白桦"},   {"云霞"},   {"马驹"},   {"道贺"},     {"殷实"},   {"玄想"},   {"碧水"},
    {"海燕"},   {"福泽"},   {"尔雅"},   {"龙驹"},     {"游弋"},   {"玄妙"},   {"青蒿"},
    {"寿星"},   {"冰淇淋"}, {"弓弦"},   {"檀木"},     {"曾孙"},   {"丹顶鹤"}, {"顾盼"},
    {"红杉"},   {"翩翩"},   {"文苑"},   {"茅庐"},     {"玉玺"},   {"元勋"},   {"杨梅"},
    {"慧眼"},   {"黄杨"},   {"黎民"},   {"高塔"},     {"苍翠"},   {"紫檀"},   {"殷殷"},
    {"老师傅"}, {"檀香"},   {"银杏树"}, {"红柳"},     {"云豹"},   {"公允"},   {"蔚蓝"},
    {"凤冠"},   {"鸿雁"},   {"金灿灿"}, {"翠竹"},     {"沃土"},   {"问津"},   {"和煦"},
    {"戈壁滩"}, {"花蕾"},   {"浮萍"},   {"青翠"},
});
} // namespace

namespace HandLists {
// Most rows map a character to itself, and these are not idle: they hold the simplified form
// against a traditional candidate that is another word. The row for 吁 keeps it from being counted
// as 籲 with its 32 strokes. The last five rows, from 云 to 发, do the reverse and name a different
// form, as 杰 is counted as 傑 with 12 strokes. Removing a row of either kind hands the character
// back to the automatic choice, which can change its stroke count and with it the grids that
// FiveGrid computes from such counts.
std::span<const FormOverride> formOverrides()
{
    return overrides;
}
// This table is the default exclusion list of DictionaryRules, which scans it from the top and
// stops at the first row that fits both character and sex. The exclusion test comes last there, so
// a character that already fails an earlier rule is reported under that rule, and its row here
// does not show in the verdict. A kept entry does not lift an exclusion. The rows use the scopes
// Both and Girls; 男, for instance, is listed for girls alone. DictionaryRules compares with a
// single QChar, so a character above U+FFFF could not match.
std::span<const Exclusion> exclusions()
{
    return excluded;
}
// The rows are of two kinds: misspellings of a real surname, such as 候 for 侯 or 阵 for 陈, and plain
// words such as 菜 that came in with the list. The intended surname appears only inside the reason
// text, and no field carries it, so a row can mark an entry as a slip but cannot redirect it to
// the right character. A slip says nothing about given names either: 懂 has a row of its own among
// the exclusions, because the two tables are separate and neither accessor consults the other.
std::span<const SurnameSlip> surnameSlips()
{
    return slips;
}
// This is the counterpart of the slips: a row defends a surname instead of striking it out.
// KeptSurname and SurnameSlip have the same fields but are distinct types, so a span of one cannot
// be passed by mistake where the other is expected. The table holds a single row, and callers
// still get a span, so a loop over it keeps working when rows are added. DictionaryRules does not
// read this list; a row here therefore does not get the character past the standard-character test
// for given names.
std::span<const KeptSurname> keptSurnames()
{
    return keptSurnameList;
}
// The table has two groups, first surname readings and then readings for the sense that given
// names use, but only the comments between the rows tell them apart. The struct has no field for
// the use, and each character has one row, so a character whose surname and given-name readings
// differ cannot have both here. A changed reading can also change an element:
// ElementRule::byInitial gives Fire for niè but Water for miē, the two readings named in the row
// for 乜. That function strips tone marks itself, so the marks can stay in the strings.
std::span<const ReadingOverride> readingOverrides()
{
    return readings;
}
// Longer forms and spelling variants have rows of their own: 罂粟 stands beside 罂粟花, 赤裸 beside 赤裸裸,
// and 阎王帐 beside 阎王账. When adding a word, add such forms too, in the spelling the word list uses,
// since 帐 and 账 are different characters to any plain text comparison. The rows carry a category
// in place of a reason text, and they are grouped by it for reading only; the span does not mark
// where a group ends. The words are narrow strings, so their length in bytes is larger than their
// number of characters.
std::span<const BlockedWord> blockedWords()
{
    return blocked;
}
// These rows answer a wrong person-name tag, so that ordinary words are not lost with the real
// names. Many of them begin with a character that is also a surname, such as 王朝, 谢谢 or 杜鹃花, and
// look like names for that reason. The list is not related to keptCharacters, which holds single
// characters with a scope for DictionaryRules. It is not checked against the blocked words either:
// a word entered in both tables is returned by both accessors, and the caller's order of tests
// would then decide.
std::span<const KeptWord> keptWords()
{
    return kept;
}

// The overload is picked by the enum type at compile time, and scoped enums do not convert to each
// other or to int, so the two versions cannot be confused. The type matters even where the
// enumerators share a name: ExclusionCategory::Vulgar reads "vulgar or slang" here, while
// WordCategory::Vulgar reads just "vulgar". The returned pointer refers to a string literal, so
// callers may keep it and must not free it.
const char *categoryName(ExclusionCategory category)
{
    switch (category) {
    case C::BadMeaning:
        return "bad meaning";
    case C::Vulgar:
        return "vulgar or slang";
    case C::AvoidedSound:
        return "avoided sound";
    case C::SonPreference:
        return "son preference";
    case C::NotoriousBearer:
        return "notorious bearer";
    case C::Technical:
        return "technical term";
    case C::NotAName:
        return "not a name";
    }
    // Reached when no case matches, for instance after a cast from a number outside the enum; the
    // result is an empty string and not a null pointer, so it can be printed or compared as it is.
    return "";
}

// Takes a scope and not the sex number used by judge and inScope. The two must not be cast into
// each other, because their values are shifted: sex 0 means girls, but the scope with value 0 is
// Both, and sex 1 means boys, but the scope with value 1 is Girls. Casting sex 0 to a scope would
// print "both" for a girls' dictionary without any error from the compiler.
const char *scopeName(ExclusionScope scope)
{
    // All three scopes have a case and there is no default, so a compiler that warns about
    // unhandled enumerators will point here when a scope is added.
    switch (scope) {
    case S::Both:
        return "both";
    case S::Girls:
        return "girls";
    case S::Boys:
        return "boys";
    }
    return "";
}

// Labels the category of a blocked word. Since BlockedWord has no reason field, this label is the
// only explanation a row can give, while an exclusion has both its category and a reason of its
// own. The labels are short lower-case words, separate from the enumerator names, so renaming an
// enumerator leaves the text as it is, and changing the text affects whatever reads or compares
// the output.
const char *categoryName(WordCategory category)
{
    switch (category) {
    case WordCategory::Disease:
        return "disease";
    case WordCategory::Death:
        return "death";
    case WordCategory::Crime:
        return "crime";
    case WordCategory::Sex:
        return "sex";
    case WordCategory::Insult:
        return "insult";
    case WordCategory::Vulgar:
        return "vulgar";
    case WordCategory::Brand:
        return "brand";
    }
    return "";
}
} // namespace HandLists
