#include "palette/mark_transition_keys.h"

#include <cassert>

#include "palette/crayon_table.h"

namespace book {
namespace {

constexpr std::array<PageMarkKeys, 29> kPages{{
    {3,
     {{
         {{{"newTransition_622", 2}, {"newTransition_623", 3}, {"newTransition_624", 4}, {"newTransition_625", 8}, {"newTransition_626", 12}, {"newTransition_627", 14}}},  // save
         {{{"newTransition_628", 4}, {"newTransition_629", 7}, {"newTransition_630", 8}, {"newTransition_631", 13}, {"newTransition_632", 14}}},  // crayon 2
         {{{"newTransition_633", 5}, {"newTransition_634", 9}, {"newTransition_635", 14}}},  // crayon 3
         {{{"newTransition_635", 1}, {"newTransition_638", 5}, {"newTransition_639", 9}, {"newTransition_640", 14}}},  // crayon 1
         {{{"newTransition_641", 1}, {"newTransition_642", 6}, {"newTransition_643", 7}, {"newTransition_644", 13}, {"newTransition_645", 14}}},  // crayon 4
         {{{"newTransition_646", 5}, {"newTransition_647", 9}, {"newTransition_648", 10}, {"newTransition_649", 13}, {"newTransition_650", 14}}},  // crayon 5
         {{{"newTransition_651", 4}, {"newTransition_652", 9}, {"newTransition_653", 11}, {"newTransition_654", 14}}},  // crayon 6
         {{{"newTransition_655", 4}, {"newTransition_656", 9}, {"newTransition_657", 12}, {"newTransition_658", 14}}},  // crayon 7
         {{{"newTransition_659", 1}, {"newTransition_660", 4}, {"newTransition_661", 9}, {"newTransition_662", 12}, {"newTransition_663", 14}}},  // crayon 11
         {{{"newTransition_664", 5}, {"newTransition_665", 6}, {"newTransition_666", 10}, {"newTransition_667", 12}, {"newTransition_668", 14}}},  // crayon 12
         {{{"newTransition_669", 1}, {"newTransition_670", 4}, {"newTransition_671", 8}, {"newTransition_672", 12}, {"newTransition_673", 14}}},  // crayon 13
         {{{"newTransition_674", 5}, {"newTransition_675", 9}, {"newTransition_676", 10}, {"newTransition_677", 14}}},  // crayon 14
         {{{"newTransition_678", 4}, {"newTransition_679", 8}, {"newTransition_680", 11}, {"newTransition_681", 13}, {"newTransition_682", 14}}},  // crayon 10
         {{{"newTransition_683", 4}, {"newTransition_684", 10}, {"newTransition_685", 14}}},  // crayon 8
         {{{"newTransition_686", 5}, {"newTransition_687", 8}, {"newTransition_690", 13}, {"newTransition_691", 14}}},  // crayon 9
     }}},
    {4,
     {{
         {{{"newTransition_838", 6}, {"newTransition_839", 11}, {"newTransition_840", 14}}},  // save
         {{{"newTransition_841", 6}, {"newTransition_842", 11}, {"newTransition_843", 14}}},  // crayon 2
         {{{"newTransition_846", 1}, {"newTransition_847", 7}, {"newTransition_848", 8}, {"newTransition_849", 14}}},  // crayon 3
         {{{"newTransition_850", 3}, {"newTransition_851", 7}, {"newTransition_852", 11}, {"newTransition_854", 14}}},  // crayon 1
         {{{"newTransition_854", 2}, {"newTransition_857", 5}, {"newTransition_858", 10}, {"newTransition_859", 14}}},  // crayon 4
         {{{"newTransition_860", 4}, {"newTransition_861", 8}, {"newTransition_862", 11}, {"newTransition_863", 14}}},  // crayon 5
         {{{"newTransition_864", 4}, {"newTransition_865", 9}, {"newTransition_866", 13}, {"newTransition_867", 14}}},  // crayon 6
         {{{"newTransition_868", 6}, {"newTransition_869", 12}, {"newTransition_870", 14}}},  // crayon 7
         {{{"newTransition_870", 2}, {"newTransition_871", 5}, {"newTransition_872", 10}, {"newTransition_873", 14}}},  // crayon 11
         {{{"newTransition_874", 5}, {"newTransition_875", 10}, {"newTransition_876", 14}}},  // crayon 12
         {{{"newTransition_877", 1}, {"newTransition_878", 2}, {"newTransition_879", 7}, {"newTransition_880", 8}, {"newTransition_881", 12}, {"newTransition_882", 14}}},  // crayon 13
         {{{"newTransition_883", 6}, {"newTransition_884", 9}, {"newTransition_886", 14}}},  // crayon 14
         {{{"newTransition_889", 3}, {"newTransition_890", 8}, {"newTransition_891", 14}}},  // crayon 10
         {{{"newTransition_892", 3}, {"newTransition_893", 8}, {"newTransition_894", 14}}},  // crayon 8
         {{{"newTransition_895", 4}, {"newTransition_896", 10}, {"newTransition_897", 14}}},  // crayon 9
     }}},
    {5,
     {{
         {{{"newTransition_789", 5}, {"newTransition_790", 7}, {"newTransition_791", 12}, {"newTransition_792", 14}}},  // save
         {{{"newTransition_793", 5}, {"newTransition_794", 6}, {"newTransition_795", 12}, {"newTransition_796", 14}}},  // crayon 2
         {{{"newTransition_797", 5}, {"newTransition_798", 11}, {"newTransition_799", 14}}},  // crayon 3
         {{{"newTransition_800", 3}, {"newTransition_801", 7}, {"newTransition_802", 10}, {"newTransition_803", 13}, {"newTransition_804", 14}}},  // crayon 1
         {{{"newTransition_804", 5}, {"newTransition_805", 8}, {"newTransition_806", 9}, {"newTransition_807", 14}}},  // crayon 4
         {{{"newTransition_807", 1}, {"newTransition_808", 6}, {"newTransition_810", 12}, {"newTransition_811", 14}}},  // crayon 5
         {{{"newTransition_812", 3}, {"newTransition_815", 8}, {"newTransition_816", 12}, {"newTransition_817", 14}}},  // crayon 6
         {{{"newTransition_818", 3}, {"newTransition_819", 5}, {"newTransition_820", 9}, {"newTransition_821", 14}}},  // crayon 7
         {{{"newTransition_822", 4}, {"newTransition_823", 6}, {"newTransition_824", 9}, {"newTransition_825", 13}, {"newTransition_826", 14}}},  // crayon 11
         {{{"newTransition_827", 4}, {"newTransition_828", 7}, {"newTransition_829", 9}, {"newTransition_830", 10}, {"newTransition_831", 14}}},  // crayon 12
         {{{"newTransition_832", 4}, {"newTransition_833", 8}, {"newTransition_834", 11}, {"newTransition_835", 12}, {"newTransition_836", 14}}},  // crayon 13
         {{{"newTransition_837", 6}, {"newTransition_838", 10}, {"newTransition_839", 11}, {"newTransition_840", 14}}},  // crayon 14
         {{{"newTransition_841", 5}, {"newTransition_842", 6}, {"newTransition_843", 10}, {"newTransition_844", 11}, {"newTransition_845", 14}}},  // crayon 10
         {{{"newTransition_845", 1}, {"newTransition_847", 6}, {"newTransition_849", 7}, {"newTransition_850", 10}, {"newTransition_851", 14}}},  // crayon 8
         {{{"newTransition_851", 2}, {"newTransition_852", 6}, {"newTransition_854", 11}, {"newTransition_855", 12}, {"newTransition_856", 13}, {"newTransition_857", 14}}},  // crayon 9
     }}},
    {6,
     {{
         {{{"newTransition_345", 2}, {"newTransition_346", 5}, {"newTransition_347", 11}, {"newTransition_348", 14}}},  // save
         {{{"newTransition_349", 6}, {"newTransition_350", 7}, {"newTransition_351", 11}, {"newTransition_352", 14}}},  // crayon 2
         {{{"newTransition_353", 5}, {"newTransition_354", 7}, {"newTransition_355", 11}, {"newTransition_356", 14}}},  // crayon 3
         {{{"newTransition_356", 2}, {"newTransition_357", 8}, {"newTransition_358", 12}, {"newTransition_359", 14}}},  // crayon 1
         {{{"newTransition_360", 6}, {"newTransition_361", 10}, {"newTransition_362", 14}}},  // crayon 4
         {{{"newTransition_363", 1}, {"newTransition_364", 7}, {"newTransition_365", 11}, {"newTransition_366", 14}}},  // crayon 5
         {{{"newTransition_367", 4}, {"newTransition_368", 9}, {"newTransition_369", 13}, {"newTransition_370", 14}}},  // crayon 6
         {{{"newTransition_371", 6}, {"newTransition_372", 12}, {"newTransition_373", 13}, {"newTransition_374", 14}}},  // crayon 7
         {{{"newTransition_375", 5}, {"newTransition_376", 7}, {"newTransition_377", 12}, {"newTransition_378", 14}}},  // crayon 11
         {{{"newTransition_379", 5}, {"newTransition_380", 11}, {"newTransition_381", 14}}},  // crayon 12
         {{{"newTransition_384", 4}, {"newTransition_385", 7}, {"newTransition_386", 12}, {"newTransition_389", 14}}},  // crayon 13
         {{{"newTransition_389", 1}, {"newTransition_390", 5}, {"newTransition_391", 9}, {"newTransition_392", 12}, {"newTransition_393", 14}}},  // crayon 14
         {{{"newTransition_393", 2}, {"newTransition_394", 8}, {"newTransition_395", 14}}},  // crayon 10
         {{{"newTransition_396", 6}, {"newTransition_397", 9}, {"newTransition_398", 12}, {"newTransition_399", 14}}},  // crayon 8
         {{{"newTransition_400", 3}, {"newTransition_401", 4}, {"newTransition_402", 9}, {"newTransition_403", 14}}},  // crayon 9
     }}},
    {7,
     {{
         {{{"newTransition_265", 3}, {"newTransition_266", 9}, {"newTransition_267", 10}, {"newTransition_268", 13}, {"newTransition_269", 14}}},  // save
         {{{"newTransition_272", 2}, {"newTransition_273", 7}, {"newTransition_274", 9}, {"newTransition_275", 13}, {"newTransition_276", 14}}},  // crayon 2
         {{{"newTransition_276", 4}, {"newTransition_277", 10}, {"newTransition_278", 14}}},  // crayon 3
         {{{"newTransition_279", 5}, {"newTransition_280", 11}, {"newTransition_281", 14}}},  // crayon 1
         {{{"newTransition_281", 3}, {"newTransition_282", 8}, {"newTransition_283", 12}, {"newTransition_284", 14}}},  // crayon 4
         {{{"newTransition_284", 1}, {"newTransition_285", 5}, {"newTransition_286", 6}, {"newTransition_287", 11}, {"newTransition_288", 12}, {"newTransition_289", 14}}},  // crayon 5
         {{{"newTransition_290", 5}, {"newTransition_291", 9}, {"newTransition_292", 11}, {"newTransition_293", 13}, {"newTransition_294", 14}}},  // crayon 6
         {{{"newTransition_295", 5}, {"newTransition_296", 10}, {"newTransition_297", 12}, {"newTransition_298", 14}}},  // crayon 7
         {{{"newTransition_299", 1}, {"newTransition_300", 7}, {"newTransition_301", 10}, {"newTransition_302", 13}, {"newTransition_305", 14}}},  // crayon 11
         {{{"newTransition_306", 5}, {"newTransition_307", 7}, {"newTransition_308", 13}, {"newTransition_309", 14}}},  // crayon 12
         {{{"newTransition_310", 4}, {"newTransition_311", 5}, {"newTransition_312", 10}, {"newTransition_313", 14}}},  // crayon 13
         {{{"newTransition_314", 1}, {"newTransition_315", 6}, {"newTransition_316", 9}, {"newTransition_317", 14}}},  // crayon 14
         {{{"newTransition_318", 6}, {"newTransition_319", 10}, {"newTransition_320", 12}, {"newTransition_321", 14}}},  // crayon 10
         {{{"newTransition_322", 5}, {"newTransition_323", 10}, {"newTransition_325", 14}}},  // crayon 8
         {{{"newTransition_325", 1}, {"newTransition_326", 5}, {"newTransition_327", 10}, {"newTransition_328", 14}}},  // crayon 9
     }}},
    {8,
     {{
         {{{"newTransition_828", 4}, {"newTransition_829", 9}, {"newTransition_830", 11}, {"newTransition_831", 13}, {"newTransition_832", 14}}},  // save
         {{{"newTransition_833", 2}, {"newTransition_834", 6}, {"newTransition_835", 10}, {"newTransition_836", 11}, {"newTransition_837", 12}, {"newTransition_838", 13}, {"newTransition_839", 14}}},  // crayon 2
         {{{"newTransition_840", 5}, {"newTransition_841", 8}, {"newTransition_842", 12}, {"newTransition_843", 14}}},  // crayon 3
         {{{"newTransition_844", 5}, {"newTransition_845", 11}, {"newTransition_846", 14}}},  // crayon 1
         {{{"newTransition_846", 2}, {"newTransition_847", 8}, {"newTransition_848", 14}}},  // crayon 4
         {{{"newTransition_849", 6}, {"newTransition_850", 10}, {"newTransition_851", 14}}},  // crayon 5
         {{{"newTransition_851", 2}, {"newTransition_852", 3}, {"newTransition_853", 8}, {"newTransition_854", 11}, {"newTransition_855", 14}}},  // crayon 6
         {{{"newTransition_856", 3}, {"newTransition_857", 6}, {"newTransition_858", 10}, {"newTransition_859", 14}}},  // crayon 7
         {{{"newTransition_860", 5}, {"newTransition_861", 11}, {"newTransition_862", 14}}},  // crayon 11
         {{{"newTransition_862", 1}, {"newTransition_863", 4}, {"newTransition_864", 9}, {"newTransition_866", 14}}},  // crayon 12
         {{{"newTransition_867", 5}, {"newTransition_868", 9}, {"newTransition_869", 10}, {"newTransition_870", 14}}},  // crayon 13
         {{{"newTransition_871", 4}, {"newTransition_872", 9}, {"newTransition_873", 14}}},  // crayon 14
         {{{"newTransition_874", 3}, {"newTransition_875", 8}, {"newTransition_876", 14}}},  // crayon 10
         {{{"newTransition_877", 5}, {"newTransition_878", 7}, {"newTransition_879", 11}, {"newTransition_880", 14}}},  // crayon 8
         {{{"newTransition_880", 1}, {"newTransition_881", 7}, {"newTransition_882", 12}, {"newTransition_883", 14}}},  // crayon 9
     }}},
    {9,
     {{
         {{{"newTransition_153", 1}, {"newTransition_154", 6}, {"newTransition_155", 12}, {"newTransition_156", 14}}},  // save
         {{{"newTransition_157", 5}, {"newTransition_158", 9}, {"newTransition_159", 12}, {"newTransition_160", 14}}},  // crayon 2
         {{{"newTransition_160", 4}, {"newTransition_161", 8}, {"newTransition_162", 9}, {"newTransition_163", 13}, {"newTransition_164", 14}}},  // crayon 3
         {{{"newTransition_165", 6}, {"newTransition_166", 9}, {"newTransition_167", 13}, {"newTransition_168", 14}}},  // crayon 1
         {{{"newTransition_168", 1}, {"newTransition_169", 2}, {"newTransition_172", 8}, {"newTransition_173", 13}, {"newTransition_174", 14}}},  // crayon 4
         {{{"newTransition_175", 5}, {"newTransition_176", 9}, {"newTransition_177", 13}, {"newTransition_178", 14}}},  // crayon 5
         {{{"newTransition_179", 4}, {"newTransition_180", 9}, {"newTransition_181", 14}}},  // crayon 6
         {{{"newTransition_182", 2}, {"newTransition_183", 7}, {"newTransition_184", 9}, {"newTransition_185", 14}}},  // crayon 7
         {{{"newTransition_185", 1}, {"newTransition_186", 2}, {"newTransition_189", 7}, {"newTransition_190", 10}, {"newTransition_191", 14}}},  // crayon 11
         {{{"newTransition_192", 6}, {"newTransition_193", 11}, {"newTransition_194", 14}}},  // crayon 12
         {{{"newTransition_194", 3}, {"newTransition_195", 8}, {"newTransition_196", 12}, {"newTransition_197", 14}}},  // crayon 13
         {{{"newTransition_198", 3}, {"newTransition_199", 8}, {"newTransition_202", 13}, {"newTransition_203", 14}}},  // crayon 14
         {{{"newTransition_204", 5}, {"newTransition_205", 9}, {"newTransition_206", 14}}},  // crayon 10
         {{{"newTransition_207", 5}, {"newTransition_208", 9}, {"newTransition_209", 10}, {"newTransition_210", 14}}},  // crayon 8
         {{{"newTransition_211", 4}, {"newTransition_212", 10}, {"newTransition_213", 11}, {"newTransition_214", 14}}},  // crayon 9
     }}},
    {10,
     {{
         {{{"newTransition_374", 4}, {"newTransition_377", 8}, {"newTransition_378", 14}}},  // save
         {{{"newTransition_379", 2}, {"newTransition_380", 7}, {"newTransition_381", 12}, {"newTransition_382", 14}}},  // crayon 2
         {{{"newTransition_383", 5}, {"newTransition_384", 10}, {"newTransition_385", 14}}},  // crayon 3
         {{{"newTransition_386", 6}, {"newTransition_387", 11}, {"newTransition_388", 14}}},  // crayon 1
         {{{"newTransition_389", 6}, {"newTransition_390", 10}, {"newTransition_391", 11}, {"newTransition_392", 14}}},  // crayon 4
         {{{"newTransition_394", 4}, {"newTransition_395", 10}, {"newTransition_396", 13}, {"newTransition_397", 14}}},  // crayon 5
         {{{"newTransition_398", 1}, {"newTransition_399", 4}, {"newTransition_400", 8}, {"newTransition_401", 13}, {"newTransition_402", 14}}},  // crayon 6
         {{{"newTransition_403", 5}, {"newTransition_404", 6}, {"newTransition_405", 11}, {"newTransition_406", 14}}},  // crayon 7
         {{{"newTransition_407", 1}, {"newTransition_408", 3}, {"newTransition_409", 6}, {"newTransition_410", 12}, {"newTransition_411", 14}}},  // crayon 11
         {{{"newTransition_412", 4}, {"newTransition_413", 8}, {"newTransition_414", 14}}},  // crayon 12
         {{{"newTransition_415", 4}, {"newTransition_416", 8}, {"newTransition_417", 14}}},  // crayon 13
         {{{"newTransition_418", 6}, {"newTransition_419", 11}, {"newTransition_421", 14}}},  // crayon 14
         {{{"newTransition_422", 5}, {"newTransition_423", 7}, {"newTransition_424", 9}, {"newTransition_425", 13}, {"newTransition_426", 14}}},  // crayon 10
         {{{"newTransition_427", 1}, {"newTransition_428", 7}, {"newTransition_429", 11}, {"newTransition_430", 14}}},  // crayon 8
         {{{"newTransition_430", 2}, {"newTransition_432", 3}, {"newTransition_433", 6}, {"newTransition_434", 10}, {"newTransition_435", 13}, {"newTransition_436", 14}}},  // crayon 9
     }}},
    {11,
     {{
         {{{"newTransition_735", 6}, {"newTransition_736", 7}, {"newTransition_737", 11}, {"newTransition_740", 13}, {"newTransition_741", 14}}},  // save
         {{{"newTransition_742", 4}, {"newTransition_743", 7}, {"newTransition_744", 10}, {"newTransition_746", 14}}},  // crayon 2
         {{{"newTransition_747", 2}, {"newTransition_748", 8}, {"newTransition_749", 9}, {"newTransition_750", 10}, {"newTransition_751", 14}}},  // crayon 3
         {{{"newTransition_752", 6}, {"newTransition_753", 9}, {"newTransition_754", 13}, {"newTransition_755", 14}}},  // crayon 1
         {{{"newTransition_757", 1}, {"newTransition_758", 2}, {"newTransition_760", 8}, {"newTransition_761", 11}, {"newTransition_764", 14}}},  // crayon 4
         {{{"newTransition_765", 2}, {"newTransition_766", 7}, {"newTransition_769", 11}, {"newTransition_770", 14}}},  // crayon 5
         {{{"newTransition_771", 5}, {"newTransition_773", 10}, {"newTransition_774", 13}, {"newTransition_775", 14}}},  // crayon 6
         {{{"newTransition_776", 2}, {"newTransition_777", 7}, {"newTransition_778", 11}, {"newTransition_779", 12}, {"newTransition_780", 14}}},  // crayon 7
         {{{"newTransition_781", 4}, {"newTransition_782", 9}, {"newTransition_783", 10}, {"newTransition_784", 14}}},  // crayon 11
         {{{"newTransition_785", 1}, {"newTransition_786", 7}, {"newTransition_787", 12}, {"newTransition_788", 14}}},  // crayon 12
         {{{"newTransition_789", 3}, {"newTransition_790", 7}, {"newTransition_791", 12}, {"newTransition_792", 14}}},  // crayon 13
         {{{"newTransition_793", 5}, {"newTransition_794", 9}, {"newTransition_795", 13}, {"newTransition_796", 14}}},  // crayon 14
         {{{"newTransition_796", 3}, {"newTransition_797", 7}, {"newTransition_798", 11}, {"newTransition_799", 14}}},  // crayon 10
         {{{"newTransition_800", 5}, {"newTransition_801", 9}, {"newTransition_802", 10}, {"newTransition_804", 13}, {"newTransition_805", 14}}},  // crayon 8
         {{{"newTransition_806", 2}, {"newTransition_807", 5}, {"newTransition_808", 9}, {"newTransition_809", 12}, {"newTransition_810", 14}}},  // crayon 9
     }}},
    {12,
     {{
         {{{"newTransition_775", 5}, {"newTransition_776", 9}, {"newTransition_777", 13}, {"newTransition_778", 14}}},  // save
         {{{"newTransition_779", 5}, {"newTransition_780", 6}, {"newTransition_781", 12}, {"newTransition_782", 14}}},  // crayon 2
         {{{"newTransition_783", 4}, {"newTransition_784", 6}, {"newTransition_785", 9}, {"newTransition_786", 14}}},  // crayon 3
         {{{"newTransition_787", 3}, {"newTransition_789", 6}, {"newTransition_792", 12}, {"newTransition_793", 14}}},  // crayon 1
         {{{"newTransition_794", 5}, {"newTransition_795", 6}, {"newTransition_796", 12}, {"newTransition_799", 14}}},  // crayon 4
         {{{"newTransition_800", 6}, {"newTransition_803", 7}, {"newTransition_804", 10}, {"newTransition_805", 14}}},  // crayon 5
         {{{"newTransition_806", 1}, {"newTransition_807", 7}, {"newTransition_808", 12}, {"newTransition_809", 14}}},  // crayon 6
         {{{"newTransition_810", 1}, {"newTransition_811", 2}, {"newTransition_812", 6}, {"newTransition_813", 7}, {"newTransition_814", 12}, {"newTransition_815", 14}}},  // crayon 7
         {{{"newTransition_816", 5}, {"newTransition_818", 11}, {"newTransition_819", 14}}},  // crayon 11
         {{{"newTransition_820", 6}, {"newTransition_821", 11}, {"newTransition_822", 14}}},  // crayon 12
         {{{"newTransition_823", 1}, {"newTransition_824", 4}, {"newTransition_825", 8}, {"newTransition_826", 14}}},  // crayon 13
         {{{"newTransition_827", 5}, {"newTransition_828", 11}, {"newTransition_829", 14}}},  // crayon 14
         {{{"newTransition_830", 5}, {"newTransition_831", 8}, {"newTransition_832", 12}, {"newTransition_833", 14}}},  // crayon 10
         {{{"newTransition_834", 4}, {"newTransition_835", 8}, {"newTransition_836", 12}, {"newTransition_837", 14}}},  // crayon 8
         {{{"newTransition_838", 5}, {"newTransition_839", 7}, {"newTransition_840", 12}, {"newTransition_841", 13}, {"newTransition_842", 14}}},  // crayon 9
     }}},
    {13,
     {{
         {{{"newTransition_885", 5}, {"newTransition_886", 10}, {"newTransition_887", 14}}},  // save
         {{{"newTransition_888", 5}, {"newTransition_889", 10}, {"newTransition_890", 12}, {"newTransition_891", 14}}},  // crayon 2
         {{{"newTransition_892", 4}, {"newTransition_893", 7}, {"newTransition_894", 13}, {"newTransition_895", 14}}},  // crayon 3
         {{{"newTransition_896", 2}, {"newTransition_897", 8}, {"newTransition_898", 11}, {"newTransition_899", 14}}},  // crayon 1
         {{{"newTransition_900", 6}, {"newTransition_903", 10}, {"newTransition_904", 14}}},  // crayon 4
         {{{"newTransition_905", 6}, {"newTransition_906", 8}, {"newTransition_907", 14}}},  // crayon 5
         {{{"newTransition_908", 3}, {"newTransition_909", 4}, {"newTransition_910", 9}, {"newTransition_911", 10}, {"newTransition_912", 14}}},  // crayon 6
         {{{"newTransition_913", 4}, {"newTransition_914", 8}, {"newTransition_915", 12}, {"newTransition_916", 14}}},  // crayon 7
         {{{"newTransition_917", 6}, {"newTransition_918", 9}, {"newTransition_919", 14}}},  // crayon 11
         {{{"newTransition_920", 4}, {"newTransition_921", 8}, {"newTransition_922", 13}, {"newTransition_923", 14}}},  // crayon 12
         {{{"newTransition_924", 5}, {"newTransition_925", 11}, {"newTransition_926", 14}}},  // crayon 13
         {{{"newTransition_927", 5}, {"newTransition_928", 11}, {"newTransition_929", 14}}},  // crayon 14
         {{{"newTransition_930", 2}, {"newTransition_931", 6}, {"newTransition_932", 9}, {"newTransition_933", 14}}},  // crayon 10
         {{{"newTransition_934", 6}, {"newTransition_935", 12}, {"newTransition_936", 14}}},  // crayon 8
         {{{"newTransition_937", 6}, {"newTransition_938", 11}, {"newTransition_939", 14}}},  // crayon 9
     }}},
    {14,
     {{
         {{{"newTransition_377", 4}, {"newTransition_378", 9}, {"newTransition_379", 14}}},  // save
         {{{"newTransition_380", 2}, {"newTransition_381", 3}, {"newTransition_384", 5}, {"newTransition_385", 6}, {"newTransition_386", 12}, {"newTransition_388", 14}}},  // crayon 2
         {{{"newTransition_391", 5}, {"newTransition_392", 9}, {"newTransition_393", 14}}},  // crayon 3
         {{{"newTransition_394", 4}, {"newTransition_397", 10}, {"newTransition_398", 13}, {"newTransition_399", 14}}},  // crayon 1
         {{{"newTransition_400", 3}, {"newTransition_401", 9}, {"newTransition_402", 14}}},  // crayon 4
         {{{"newTransition_403", 6}, {"newTransition_404", 8}, {"newTransition_405", 13}, {"newTransition_406", 14}}},  // crayon 5
         {{{"newTransition_407", 3}, {"newTransition_408", 8}, {"newTransition_409", 10}, {"newTransition_410", 14}}},  // crayon 6
         {{{"newTransition_410", 1}, {"newTransition_411", 6}, {"newTransition_412", 9}, {"newTransition_413", 14}}},  // crayon 7
         {{{"newTransition_414", 4}, {"newTransition_415", 9}, {"newTransition_416", 11}, {"newTransition_419", 14}}},  // crayon 11
         {{{"newTransition_420", 2}, {"newTransition_421", 8}, {"newTransition_422", 11}, {"newTransition_423", 14}}},  // crayon 12
         {{{"newTransition_424", 5}, {"newTransition_426", 9}, {"newTransition_427", 10}, {"newTransition_428", 14}}},  // crayon 13
         {{{"newTransition_429", 3}, {"newTransition_430", 8}, {"newTransition_431", 11}, {"newTransition_432", 14}}},  // crayon 14
         {{{"newTransition_433", 5}, {"newTransition_434", 7}, {"newTransition_435", 9}, {"newTransition_436", 14}}},  // crayon 10
         {{{"newTransition_437", 5}, {"newTransition_438", 10}, {"newTransition_439", 14}}},  // crayon 8
         {{{"newTransition_439", 2}, {"newTransition_440", 6}, {"newTransition_441", 11}, {"newTransition_442", 14}}},  // crayon 9
     }}},
    {15,
     {{
         {{{"newTransition_342", 5}, {"newTransition_343", 10}, {"newTransition_344", 14}}},  // save
         {{{"newTransition_344", 1}, {"newTransition_345", 5}, {"newTransition_346", 8}, {"newTransition_347", 11}, {"newTransition_348", 13}, {"newTransition_350", 14}}},  // crayon 2
         {{{"newTransition_351", 4}, {"newTransition_352", 10}, {"newTransition_353", 14}}},  // crayon 3
         {{{"newTransition_354", 1}, {"newTransition_355", 5}, {"newTransition_356", 9}, {"newTransition_359", 14}}},  // crayon 1
         {{{"newTransition_360", 5}, {"newTransition_361", 9}, {"newTransition_362", 10}, {"newTransition_363", 14}}},  // crayon 4
         {{{"newTransition_364", 2}, {"newTransition_365", 6}, {"newTransition_366", 12}, {"newTransition_367", 14}}},  // crayon 5
         {{{"newTransition_367", 1}, {"newTransition_368", 4}, {"newTransition_369", 8}, {"newTransition_370", 13}, {"newTransition_371", 14}}},  // crayon 6
         {{{"newTransition_372", 5}, {"newTransition_373", 9}, {"newTransition_374", 12}, {"newTransition_375", 14}}},  // crayon 7
         {{{"newTransition_376", 4}, {"newTransition_377", 8}, {"newTransition_378", 11}, {"newTransition_379", 13}, {"newTransition_380", 14}}},  // crayon 11
         {{{"newTransition_380", 2}, {"newTransition_381", 8}, {"newTransition_382", 10}, {"newTransition_383", 14}}},  // crayon 12
         {{{"newTransition_384", 6}, {"newTransition_385", 8}, {"newTransition_386", 13}, {"newTransition_387", 14}}},  // crayon 13
         {{{"newTransition_388", 3}, {"newTransition_389", 8}, {"newTransition_390", 13}, {"newTransition_391", 14}}},  // crayon 14
         {{{"newTransition_394", 4}, {"newTransition_395", 7}, {"newTransition_396", 11}, {"newTransition_397", 14}}},  // crayon 10
         {{{"newTransition_398", 4}, {"newTransition_399", 8}, {"newTransition_400", 13}, {"newTransition_401", 14}}},  // crayon 8
         {{{"newTransition_402", 6}, {"newTransition_403", 10}, {"newTransition_404", 14}}},  // crayon 9
     }}},
    {16,
     {{
         {{{"newTransition_451", 1}, {"newTransition_452", 6}, {"newTransition_453", 10}, {"newTransition_454", 14}}},  // save
         {{{"newTransition_455", 3}, {"newTransition_456", 9}, {"newTransition_457", 12}, {"newTransition_458", 14}}},  // crayon 2
         {{{"newTransition_459", 5}, {"newTransition_460", 10}, {"newTransition_461", 14}}},  // crayon 3
         {{{"newTransition_462", 3}, {"newTransition_463", 8}, {"newTransition_464", 13}, {"newTransition_465", 14}}},  // crayon 1
         {{{"newTransition_468", 1}, {"newTransition_469", 5}, {"newTransition_470", 10}, {"newTransition_471", 14}}},  // crayon 4
         {{{"newTransition_472", 5}, {"newTransition_473", 11}, {"newTransition_474", 14}}},  // crayon 5
         {{{"newTransition_474", 1}, {"newTransition_475", 6}, {"newTransition_476", 12}, {"newTransition_477", 14}}},  // crayon 6
         {{{"newTransition_478", 3}, {"newTransition_479", 7}, {"newTransition_480", 13}, {"newTransition_481", 14}}},  // crayon 7
         {{{"newTransition_481", 2}, {"newTransition_482", 8}, {"newTransition_483", 14}}},  // crayon 11
         {{{"newTransition_484", 3}, {"newTransition_485", 8}, {"newTransition_486", 14}}},  // crayon 12
         {{{"newTransition_487", 4}, {"newTransition_488", 9}, {"newTransition_489", 14}}},  // crayon 13
         {{{"newTransition_490", 5}, {"newTransition_491", 10}, {"newTransition_492", 14}}},  // crayon 14
         {{{"newTransition_493", 5}, {"newTransition_494", 10}, {"newTransition_495", 13}, {"newTransition_496", 14}}},  // crayon 10
         {{{"newTransition_497", 4}, {"newTransition_498", 10}, {"newTransition_499", 14}}},  // crayon 8
         {{{"newTransition_500", 5}, {"newTransition_501", 9}, {"newTransition_502", 14}}},  // crayon 9
     }}},
    {17,
     {{
         {{{"newTransition_017", 1}, {"newTransition_018", 6}, {"newTransition_019", 7}, {"newTransition_020", 12}, {"newTransition_021", 14}}},  // save
         {{{"newTransition_021", 3}, {"newTransition_022", 7}, {"newTransition_023", 11}, {"newTransition_024", 13}, {"newTransition_025", 14}}},  // crayon 2
         {{{"newTransition_026", 5}, {"newTransition_027", 9}, {"newTransition_029", 12}, {"newTransition_030", 14}}},  // crayon 3
         {{{"newTransition_031", 2}, {"newTransition_032", 4}, {"newTransition_033", 10}, {"newTransition_034", 14}}},  // crayon 1
         {{{"newTransition_036", 3}, {"newTransition_037", 8}, {"newTransition_038", 12}, {"newTransition_039", 14}}},  // crayon 4
         {{{"newTransition_039", 4}, {"newTransition_040", 6}, {"newTransition_041", 10}, {"newTransition_042", 14}}},  // crayon 5
         {{{"newTransition_043", 3}, {"newTransition_044", 6}, {"newTransition_045", 11}, {"newTransition_046", 14}}},  // crayon 6
         {{{"newTransition_046", 3}, {"newTransition_047", 8}, {"newTransition_048", 12}, {"newTransition_049", 14}}},  // crayon 7
         {{{"newTransition_050", 6}, {"newTransition_051", 10}, {"newTransition_052", 14}}},  // crayon 11
         {{{"newTransition_053", 3}, {"newTransition_054", 8}, {"newTransition_055", 10}, {"newTransition_056", 14}}},  // crayon 12
         {{{"newTransition_057", 5}, {"newTransition_058", 9}, {"newTransition_059", 14}}},  // crayon 13
         {{{"newTransition_060", 1}, {"newTransition_061", 4}, {"newTransition_062", 7}, {"newTransition_063", 11}, {"newTransition_064", 14}}},  // crayon 14
         {{{"newTransition_065", 6}, {"newTransition_067", 11}, {"newTransition_068", 14}}},  // crayon 10
         {{{"newTransition_069", 5}, {"newTransition_070", 8}, {"newTransition_072", 11}, {"newTransition_073", 14}}},  // crayon 8
         {{{"newTransition_074", 6}, {"newTransition_075", 10}, {"newTransition_076", 14}}},  // crayon 9
     }}},
    {18,
     {{
         {{{"newTransition_237", 6}, {"newTransition_238", 10}, {"newTransition_239", 14}}},  // save
         {{{"newTransition_240", 2}, {"newTransition_241", 5}, {"newTransition_242", 6}, {"newTransition_243", 11}, {"newTransition_244", 14}}},  // crayon 2
         {{{"newTransition_244", 1}, {"newTransition_245", 4}, {"newTransition_246", 10}, {"newTransition_247", 14}}},  // crayon 3
         {{{"newTransition_248", 4}, {"newTransition_249", 6}, {"newTransition_250", 11}, {"newTransition_251", 13}, {"newTransition_252", 14}}},  // crayon 1
         {{{"newTransition_253", 4}, {"newTransition_254", 5}, {"newTransition_255", 7}, {"newTransition_256", 11}, {"newTransition_257", 14}}},  // crayon 4
         {{{"newTransition_258", 3}, {"newTransition_259", 9}, {"newTransition_260", 14}}},  // crayon 5
         {{{"newTransition_261", 6}, {"newTransition_262", 11}, {"newTransition_263", 12}, {"newTransition_264", 14}}},  // crayon 6
         {{{"newTransition_264", 3}, {"newTransition_265", 8}, {"newTransition_266", 12}, {"newTransition_267", 14}}},  // crayon 7
         {{{"newTransition_268", 3}, {"newTransition_269", 4}, {"newTransition_270", 7}, {"newTransition_271", 12}, {"newTransition_272", 14}}},  // crayon 11
         {{{"newTransition_273", 2}, {"newTransition_274", 3}, {"newTransition_275", 8}, {"newTransition_276", 10}, {"newTransition_277", 14}}},  // crayon 12
         {{{"newTransition_278", 6}, {"newTransition_279", 10}, {"newTransition_280", 14}}},  // crayon 13
         {{{"newTransition_281", 3}, {"newTransition_282", 8}, {"newTransition_283", 13}, {"newTransition_286", 14}}},  // crayon 14
         {{{"newTransition_287", 3}, {"newTransition_288", 5}, {"newTransition_289", 10}, {"newTransition_290", 14}}},  // crayon 10
         {{{"newTransition_291", 5}, {"newTransition_292", 6}, {"newTransition_293", 11}, {"newTransition_294", 13}, {"newTransition_295", 14}}},  // crayon 8
         {{{"newTransition_295", 2}, {"newTransition_296", 6}, {"newTransition_297", 12}, {"newTransition_298", 14}}},  // crayon 9
     }}},
    {19,
     {{
         {{{"newTransition_717", 5}, {"newTransition_718", 8}, {"newTransition_719", 13}, {"newTransition_720", 14}}},  // save
         {{{"newTransition_721", 2}, {"newTransition_722", 4}, {"newTransition_723", 5}, {"newTransition_724", 7}, {"newTransition_725", 11}, {"newTransition_726", 14}}},  // crayon 2
         {{{"newTransition_727", 5}, {"newTransition_728", 10}, {"newTransition_729", 12}, {"newTransition_730", 14}}},  // crayon 3
         {{{"newTransition_731", 5}, {"newTransition_732", 11}, {"newTransition_733", 14}}},  // crayon 1
         {{{"newTransition_734", 3}, {"newTransition_735", 8}, {"newTransition_736", 12}, {"newTransition_737", 14}}},  // crayon 4
         {{{"newTransition_737", 4}, {"newTransition_738", 10}, {"newTransition_739", 14}}},  // crayon 5
         {{{"newTransition_740", 4}, {"newTransition_741", 6}, {"newTransition_742", 12}, {"newTransition_743", 14}}},  // crayon 6
         {{{"newTransition_744", 4}, {"newTransition_745", 8}, {"newTransition_746", 14}}},  // crayon 7
         {{{"newTransition_749", 5}, {"newTransition_751", 9}, {"newTransition_752", 12}, {"newTransition_753", 14}}},  // crayon 11
         {{{"newTransition_753", 4}, {"newTransition_754", 9}, {"newTransition_755", 14}}},  // crayon 12
         {{{"newTransition_755", 1}, {"newTransition_756", 7}, {"newTransition_757", 13}, {"newTransition_758", 14}}},  // crayon 13
         {{{"newTransition_759", 2}, {"newTransition_760", 7}, {"newTransition_761", 13}, {"newTransition_762", 14}}},  // crayon 14
         {{{"newTransition_763", 4}, {"newTransition_764", 8}, {"newTransition_765", 11}, {"newTransition_766", 14}}},  // crayon 10
         {{{"newTransition_767", 5}, {"newTransition_768", 8}, {"newTransition_769", 13}, {"newTransition_770", 14}}},  // crayon 8
         {{{"newTransition_770", 2}, {"newTransition_771", 7}, {"newTransition_774", 10}, {"newTransition_775", 11}, {"newTransition_776", 13}, {"newTransition_777", 14}}},  // crayon 9
     }}},
    {20,
     {{
         {{{"newTransition_694", 4}, {"newTransition_695", 7}, {"newTransition_696", 10}, {"newTransition_697", 14}}},  // save
         {{{"newTransition_698", 4}, {"newTransition_699", 6}, {"newTransition_700", 7}, {"newTransition_701", 8}, {"newTransition_702", 11}, {"newTransition_703", 14}}},  // crayon 2
         {{{"newTransition_704", 5}, {"newTransition_705", 10}, {"newTransition_706", 13}, {"newTransition_707", 14}}},  // crayon 3
         {{{"newTransition_707", 4}, {"newTransition_708", 6}, {"newTransition_709", 10}, {"newTransition_710", 14}}},  // crayon 1
         {{{"newTransition_711", 2}, {"newTransition_712", 3}, {"newTransition_713", 9}, {"newTransition_714", 13}, {"newTransition_717", 14}}},  // crayon 4
         {{{"newTransition_717", 3}, {"newTransition_718", 6}, {"newTransition_719", 11}, {"newTransition_720", 13}, {"newTransition_721", 14}}},  // crayon 5
         {{{"newTransition_721", 3}, {"newTransition_722", 9}, {"newTransition_723", 12}, {"newTransition_724", 14}}},  // crayon 6
         {{{"newTransition_724", 3}, {"newTransition_725", 9}, {"newTransition_726", 13}, {"newTransition_727", 14}}},  // crayon 7
         {{{"newTransition_728", 3}, {"newTransition_729", 8}, {"newTransition_730", 13}, {"newTransition_731", 14}}},  // crayon 11
         {{{"newTransition_732", 6}, {"newTransition_733", 11}, {"newTransition_734", 14}}},  // crayon 12
         {{{"newTransition_735", 5}, {"newTransition_736", 7}, {"newTransition_737", 13}, {"newTransition_738", 14}}},  // crayon 13
         {{{"newTransition_739", 3}, {"newTransition_740", 9}, {"newTransition_741", 12}, {"newTransition_742", 13}, {"newTransition_743", 14}}},  // crayon 14
         {{{"newTransition_744", 4}, {"newTransition_745", 9}, {"newTransition_748", 11}, {"newTransition_749", 13}, {"newTransition_750", 14}}},  // crayon 10
         {{{"newTransition_751", 3}, {"newTransition_752", 5}, {"newTransition_753", 11}, {"newTransition_754", 14}}},  // crayon 8
         {{{"newTransition_755", 2}, {"newTransition_757", 7}, {"newTransition_758", 10}, {"newTransition_759", 11}, {"newTransition_760", 14}}},  // crayon 9
     }}},
    {21,
     {{
         {{{"newTransition_311", 4}, {"newTransition_312", 10}, {"newTransition_313", 13}, {"newTransition_314", 14}}},  // save
         {{{"newTransition_315", 5}, {"newTransition_316", 11}, {"newTransition_317", 14}}},  // crayon 2
         {{{"newTransition_318", 5}, {"newTransition_319", 7}, {"newTransition_320", 13}, {"newTransition_321", 14}}},  // crayon 3
         {{{"newTransition_322", 6}, {"newTransition_323", 11}, {"newTransition_324", 14}}},  // crayon 1
         {{{"newTransition_325", 5}, {"newTransition_326", 10}, {"newTransition_327", 14}}},  // crayon 4
         {{{"newTransition_328", 3}, {"newTransition_329", 9}, {"newTransition_330", 14}}},  // crayon 5
         {{{"newTransition_331", 4}, {"newTransition_332", 9}, {"newTransition_333", 13}, {"newTransition_334", 14}}},  // crayon 6
         {{{"newTransition_335", 4}, {"newTransition_336", 7}, {"newTransition_337", 13}, {"newTransition_338", 14}}},  // crayon 7
         {{{"newTransition_339", 6}, {"newTransition_340", 11}, {"newTransition_341", 12}, {"newTransition_342", 14}}},  // crayon 11
         {{{"newTransition_343", 4}, {"newTransition_344", 10}, {"newTransition_345", 14}}},  // crayon 12
         {{{"newTransition_345", 2}, {"newTransition_347", 7}, {"newTransition_348", 13}, {"newTransition_349", 14}}},  // crayon 13
         {{{"newTransition_350", 1}, {"newTransition_351", 5}, {"newTransition_352", 6}, {"newTransition_353", 8}, {"newTransition_354", 14}}},  // crayon 14
         {{{"newTransition_355", 6}, {"newTransition_356", 10}, {"newTransition_357", 14}}},  // crayon 10
         {{{"newTransition_358", 6}, {"newTransition_359", 9}, {"newTransition_360", 13}, {"newTransition_361", 14}}},  // crayon 8
         {{{"newTransition_362", 4}, {"newTransition_363", 7}, {"newTransition_365", 10}, {"newTransition_366", 14}}},  // crayon 9
     }}},
    {22,
     {{
         {{{"newTransition_922", 4}, {"newTransition_923", 7}, {"newTransition_925", 10}, {"newTransition_926", 13}, {"newTransition_927", 14}}},  // save
         {{{"newTransition_928", 1}, {"newTransition_929", 4}, {"newTransition_930", 6}, {"newTransition_931", 7}, {"newTransition_932", 11}, {"newTransition_933", 12}, {"newTransition_934", 14}}},  // crayon 2
         {{{"newTransition_935", 3}, {"newTransition_936", 8}, {"newTransition_937", 11}, {"newTransition_938", 14}}},  // crayon 3
         {{{"newTransition_939", 5}, {"newTransition_940", 11}, {"newTransition_941", 14}}},  // crayon 1
         {{{"newTransition_942", 5}, {"newTransition_943", 9}, {"newTransition_944", 12}, {"newTransition_945", 14}}},  // crayon 4
         {{{"newTransition_945", 3}, {"newTransition_947", 8}, {"newTransition_948", 11}, {"newTransition_949", 14}}},  // crayon 5
         {{{"newTransition_950", 4}, {"newTransition_951", 5}, {"newTransition_952", 11}, {"newTransition_953", 14}}},  // crayon 6
         {{{"newTransition_954", 6}, {"newTransition_955", 10}, {"newTransition_956", 14}}},  // crayon 7
         {{{"newTransition_957", 3}, {"newTransition_958", 8}, {"newTransition_961", 12}, {"newTransition_962", 14}}},  // crayon 11
         {{{"newTransition_963", 1}, {"newTransition_964", 6}, {"newTransition_965", 12}, {"newTransition_966", 14}}},  // crayon 12
         {{{"newTransition_967", 6}, {"newTransition_968", 11}, {"newTransition_969", 14}}},  // crayon 13
         {{{"newTransition_970", 5}, {"newTransition_971", 9}, {"newTransition_972", 13}, {"newTransition_973", 14}}},  // crayon 14
         {{{"newTransition_974", 6}, {"newTransition_975", 10}, {"newTransition_976", 11}, {"newTransition_977", 14}}},  // crayon 10
         {{{"newTransition_978", 5}, {"newTransition_979", 6}, {"newTransition_980", 10}, {"newTransition_981", 14}}},  // crayon 8
         {{{"newTransition_982", 6}, {"newTransition_983", 10}, {"newTransition_984", 14}}},  // crayon 9
     }}},
    {23,
     {{
         {{{"newTransition_608", 3}, {"newTransition_609", 8}, {"newTransition_611", 12}, {"newTransition_612", 14}}},  // save
         {{{"newTransition_612", 2}, {"newTransition_613", 7}, {"newTransition_614", 13}, {"newTransition_615", 14}}},  // crayon 2
         {{{"newTransition_615", 3}, {"newTransition_618", 5}, {"newTransition_619", 9}, {"newTransition_620", 14}}},  // crayon 3
         {{{"newTransition_621", 3}, {"newTransition_624", 7}, {"newTransition_625", 11}, {"newTransition_626", 14}}},  // crayon 1
         {{{"newTransition_627", 6}, {"newTransition_628", 10}, {"newTransition_629", 14}}},  // crayon 4
         {{{"newTransition_630", 4}, {"newTransition_631", 7}, {"newTransition_632", 10}, {"newTransition_633", 14}}},  // crayon 5
         {{{"newTransition_634", 4}, {"newTransition_635", 9}, {"newTransition_636", 14}}},  // crayon 6
         {{{"newTransition_637", 3}, {"newTransition_638", 8}, {"newTransition_639", 14}}},  // crayon 7
         {{{"newTransition_640", 4}, {"newTransition_641", 10}, {"newTransition_642", 14}}},  // crayon 11
         {{{"newTransition_643", 3}, {"newTransition_644", 9}, {"newTransition_645", 13}, {"newTransition_646", 14}}},  // crayon 12
         {{{"newTransition_647", 4}, {"newTransition_648", 8}, {"newTransition_649", 11}, {"newTransition_650", 14}}},  // crayon 13
         {{{"newTransition_652", 5}, {"newTransition_653", 10}, {"newTransition_654", 12}, {"newTransition_655", 14}}},  // crayon 14
         {{{"newTransition_656", 1}, {"newTransition_657", 6}, {"newTransition_658", 11}, {"newTransition_659", 14}}},  // crayon 10
         {{{"newTransition_660", 1}, {"newTransition_661", 2}, {"newTransition_662", 7}, {"newTransition_663", 12}, {"newTransition_664", 14}}},  // crayon 8
         {{{"newTransition_665", 3}, {"newTransition_666", 7}, {"newTransition_667", 12}, {"newTransition_668", 14}}},  // crayon 9
     }}},
    {24,
     {{
         {{{"newTransition_127", 5}, {"newTransition_128", 8}, {"newTransition_129", 10}, {"newTransition_130", 14}}},  // save
         {{{"newTransition_131", 5}, {"newTransition_132", 10}, {"newTransition_133", 11}, {"newTransition_134", 14}}},  // crayon 2
         {{{"newTransition_135", 5}, {"newTransition_136", 10}, {"newTransition_137", 14}}},  // crayon 3
         {{{"newTransition_138", 5}, {"newTransition_139", 8}, {"newTransition_140", 11}, {"newTransition_141", 14}}},  // crayon 1
         {{{"newTransition_143", 5}, {"newTransition_144", 8}, {"newTransition_145", 13}, {"newTransition_146", 14}}},  // crayon 4
         {{{"newTransition_147", 6}, {"newTransition_148", 12}, {"newTransition_149", 13}, {"newTransition_150", 14}}},  // crayon 5
         {{{"newTransition_151", 3}, {"newTransition_152", 8}, {"newTransition_153", 12}, {"newTransition_154", 14}}},  // crayon 6
         {{{"newTransition_155", 6}, {"newTransition_156", 10}, {"newTransition_157", 11}, {"newTransition_158", 13}, {"newTransition_159", 14}}},  // crayon 7
         {{{"newTransition_160", 4}, {"newTransition_161", 5}, {"newTransition_162", 9}, {"newTransition_163", 12}, {"newTransition_166", 13}, {"newTransition_167", 14}}},  // crayon 11
         {{{"newTransition_168", 2}, {"newTransition_169", 3}, {"newTransition_170", 8}, {"newTransition_171", 9}, {"newTransition_172", 13}, {"newTransition_173", 14}}},  // crayon 12
         {{{"newTransition_174", 5}, {"newTransition_175", 10}, {"newTransition_176", 13}, {"newTransition_177", 14}}},  // crayon 13
         {{{"newTransition_178", 4}, {"newTransition_179", 8}, {"newTransition_180", 10}, {"newTransition_181", 13}, {"newTransition_182", 14}}},  // crayon 14
         {{{"newTransition_182", 1}, {"newTransition_183", 7}, {"newTransition_184", 10}, {"newTransition_185", 14}}},  // crayon 10
         {{{"newTransition_186", 2}, {"newTransition_187", 6}, {"newTransition_188", 12}, {"newTransition_189", 14}}},  // crayon 8
         {{{"newTransition_190", 3}, {"newTransition_191", 4}, {"newTransition_192", 7}, {"newTransition_193", 13}, {"newTransition_194", 14}}},  // crayon 9
     }}},
    {25,
     {{
         {{{"newTransition_546", 6}, {"newTransition_547", 12}, {"newTransition_548", 14}}},  // save
         {{{"newTransition_549", 4}, {"newTransition_550", 9}, {"newTransition_551", 13}, {"newTransition_552", 14}}},  // crayon 2
         {{{"newTransition_553", 5}, {"newTransition_554", 9}, {"newTransition_555", 14}}},  // crayon 3
         {{{"newTransition_556", 1}, {"newTransition_558", 6}, {"newTransition_559", 11}, {"newTransition_560", 13}, {"newTransition_561", 14}}},  // crayon 1
         {{{"newTransition_562", 5}, {"newTransition_563", 8}, {"newTransition_564", 12}, {"newTransition_565", 14}}},  // crayon 4
         {{{"newTransition_566", 4}, {"newTransition_567", 5}, {"newTransition_568", 10}, {"newTransition_569", 13}, {"newTransition_570", 14}}},  // crayon 5
         {{{"newTransition_571", 5}, {"newTransition_572", 9}, {"newTransition_573", 14}}},  // crayon 6
         {{{"newTransition_574", 4}, {"newTransition_575", 8}, {"newTransition_576", 10}, {"newTransition_577", 12}, {"newTransition_578", 13}, {"newTransition_579", 14}}},  // crayon 7
         {{{"newTransition_580", 2}, {"newTransition_581", 6}, {"newTransition_582", 7}, {"newTransition_583", 12}, {"newTransition_584", 14}}},  // crayon 11
         {{{"newTransition_585", 3}, {"newTransition_586", 9}, {"newTransition_587", 12}, {"newTransition_588", 14}}},  // crayon 12
         {{{"newTransition_589", 3}, {"newTransition_590", 9}, {"newTransition_592", 13}, {"newTransition_593", 14}}},  // crayon 13
         {{{"newTransition_593", 1}, {"newTransition_594", 4}, {"newTransition_596", 9}, {"newTransition_597", 12}, {"newTransition_598", 13}, {"newTransition_599", 14}}},  // crayon 14
         {{{"newTransition_599", 3}, {"newTransition_600", 4}, {"newTransition_601", 8}, {"newTransition_602", 10}, {"newTransition_603", 11}, {"newTransition_604", 14}}},  // crayon 10
         {{{"newTransition_605", 6}, {"newTransition_606", 9}, {"newTransition_607", 12}, {"newTransition_608", 14}}},  // crayon 8
         {{{"newTransition_609", 5}, {"newTransition_610", 10}, {"newTransition_611", 14}}},  // crayon 9
     }}},
    {26,
     {{
         {{{"newTransition_416", 5}, {"newTransition_417", 10}, {"newTransition_418", 14}}},  // save
         {{{"newTransition_419", 5}, {"newTransition_420", 7}, {"newTransition_421", 9}, {"newTransition_424", 13}, {"newTransition_425", 14}}},  // crayon 2
         {{{"newTransition_426", 4}, {"newTransition_427", 8}, {"newTransition_428", 13}, {"newTransition_429", 14}}},  // crayon 3
         {{{"newTransition_430", 1}, {"newTransition_432", 7}, {"newTransition_433", 11}, {"newTransition_434", 14}}},  // crayon 1
         {{{"newTransition_435", 3}, {"newTransition_436", 9}, {"newTransition_437", 14}}},  // crayon 4
         {{{"newTransition_438", 3}, {"newTransition_439", 8}, {"newTransition_442", 11}, {"newTransition_443", 14}}},  // crayon 5
         {{{"newTransition_444", 6}, {"newTransition_445", 8}, {"newTransition_447", 9}, {"newTransition_448", 14}}},  // crayon 6
         {{{"newTransition_449", 6}, {"newTransition_450", 12}, {"newTransition_451", 14}}},  // crayon 7
         {{{"newTransition_452", 5}, {"newTransition_453", 8}, {"newTransition_454", 13}, {"newTransition_455", 14}}},  // crayon 11
         {{{"newTransition_456", 3}, {"newTransition_457", 9}, {"newTransition_458", 14}}},  // crayon 12
         {{{"newTransition_459", 5}, {"newTransition_460", 9}, {"newTransition_463", 14}}},  // crayon 13
         {{{"newTransition_464", 3}, {"newTransition_467", 9}, {"newTransition_468", 14}}},  // crayon 14
         {{{"newTransition_470", 2}, {"newTransition_471", 3}, {"newTransition_472", 6}, {"newTransition_473", 9}, {"newTransition_474", 14}}},  // crayon 10
         {{{"newTransition_477", 5}, {"newTransition_478", 9}, {"newTransition_479", 12}, {"newTransition_480", 13}, {"newTransition_481", 14}}},  // crayon 8
         {{{"newTransition_482", 4}, {"newTransition_483", 6}, {"newTransition_484", 11}, {"newTransition_487", 14}}},  // crayon 9
     }}},
    {27,
     {{
         {{{"newTransition_366", 5}, {"newTransition_367", 7}, {"newTransition_368", 10}, {"newTransition_369", 13}, {"newTransition_370", 14}}},  // save
         {{{"newTransition_371", 4}, {"newTransition_372", 9}, {"newTransition_373", 13}, {"newTransition_374", 14}}},  // crayon 2
         {{{"newTransition_375", 4}, {"newTransition_376", 9}, {"newTransition_377", 13}, {"newTransition_380", 14}}},  // crayon 3
         {{{"newTransition_381", 5}, {"newTransition_382", 11}, {"newTransition_383", 14}}},  // crayon 1
         {{{"newTransition_384", 6}, {"newTransition_385", 10}, {"newTransition_386", 12}, {"newTransition_387", 14}}},  // crayon 4
         {{{"newTransition_388", 4}, {"newTransition_389", 10}, {"newTransition_390", 14}}},  // crayon 5
         {{{"newTransition_391", 2}, {"newTransition_392", 6}, {"newTransition_393", 11}, {"newTransition_394", 14}}},  // crayon 6
         {{{"newTransition_395", 1}, {"newTransition_396", 7}, {"newTransition_398", 10}, {"newTransition_399", 14}}},  // crayon 7
         {{{"newTransition_400", 5}, {"newTransition_401", 10}, {"newTransition_402", 14}}},  // crayon 11
         {{{"newTransition_403", 2}, {"newTransition_405", 5}, {"newTransition_406", 9}, {"newTransition_407", 14}}},  // crayon 12
         {{{"newTransition_408", 6}, {"newTransition_409", 11}, {"newTransition_410", 14}}},  // crayon 13
         {{{"newTransition_411", 3}, {"newTransition_412", 6}, {"newTransition_413", 7}, {"newTransition_414", 9}, {"newTransition_415", 13}, {"newTransition_416", 14}}},  // crayon 14
         {{{"newTransition_417", 1}, {"newTransition_418", 2}, {"newTransition_419", 7}, {"newTransition_420", 10}, {"newTransition_421", 14}}},  // crayon 10
         {{{"newTransition_422", 6}, {"newTransition_423", 12}, {"newTransition_424", 14}}},  // crayon 8
         {{{"newTransition_425", 5}, {"newTransition_426", 9}, {"newTransition_427", 11}, {"newTransition_428", 14}}},  // crayon 9
     }}},
    {28,
     {{
         {{{"newTransition_766", 5}, {"newTransition_767", 7}, {"newTransition_768", 12}, {"newTransition_769", 14}}},  // save
         {{{"newTransition_770", 6}, {"newTransition_771", 11}, {"newTransition_772", 14}}},  // crayon 2
         {{{"newTransition_773", 3}, {"newTransition_774", 4}, {"newTransition_775", 8}, {"newTransition_776", 13}, {"newTransition_777", 14}}},  // crayon 3
         {{{"newTransition_777", 1}, {"newTransition_778", 2}, {"newTransition_779", 6}, {"newTransition_780", 10}, {"newTransition_781", 14}}},  // crayon 1
         {{{"newTransition_782", 2}, {"newTransition_783", 3}, {"newTransition_784", 7}, {"newTransition_785", 11}, {"newTransition_786", 14}}},  // crayon 4
         {{{"newTransition_787", 5}, {"newTransition_788", 10}, {"newTransition_789", 13}, {"newTransition_790", 14}}},  // crayon 5
         {{{"newTransition_791", 3}, {"newTransition_792", 8}, {"newTransition_793", 13}, {"newTransition_794", 14}}},  // crayon 6
         {{{"newTransition_795", 4}, {"newTransition_796", 8}, {"newTransition_797", 14}}},  // crayon 7
         {{{"newTransition_798", 3}, {"newTransition_799", 5}, {"newTransition_800", 7}, {"newTransition_801", 13}, {"newTransition_802", 14}}},  // crayon 11
         {{{"newTransition_803", 3}, {"newTransition_804", 8}, {"newTransition_805", 12}, {"newTransition_806", 14}}},  // crayon 12
         {{{"newTransition_807", 5}, {"newTransition_808", 9}, {"newTransition_809", 11}, {"newTransition_810", 14}}},  // crayon 13
         {{{"newTransition_811", 4}, {"newTransition_812", 9}, {"newTransition_813", 14}}},  // crayon 14
         {{{"newTransition_814", 4}, {"newTransition_815", 8}, {"newTransition_817", 11}, {"newTransition_818", 14}}},  // crayon 10
         {{{"newTransition_820", 6}, {"newTransition_821", 10}, {"newTransition_822", 14}}},  // crayon 8
         {{{"newTransition_823", 4}, {"newTransition_824", 10}, {"newTransition_825", 14}}},  // crayon 9
     }}},
    {29,
     {{
         {{{"newTransition_306", 6}, {"newTransition_307", 12}, {"newTransition_309", 14}}},  // save
         {{{"newTransition_310", 5}, {"newTransition_311", 10}, {"newTransition_312", 14}}},  // crayon 2
         {{{"newTransition_313", 4}, {"newTransition_314", 10}, {"newTransition_315", 14}}},  // crayon 3
         {{{"newTransition_316", 3}, {"newTransition_317", 9}, {"newTransition_318", 13}, {"newTransition_319", 14}}},  // crayon 1
         {{{"newTransition_320", 6}, {"newTransition_321", 10}, {"newTransition_322", 14}}},  // crayon 4
         {{{"newTransition_322", 2}, {"newTransition_323", 7}, {"newTransition_324", 10}, {"newTransition_325", 14}}},  // crayon 5
         {{{"newTransition_326", 6}, {"newTransition_327", 9}, {"newTransition_328", 13}, {"newTransition_331", 14}}},  // crayon 6
         {{{"newTransition_332", 6}, {"newTransition_333", 11}, {"newTransition_336", 14}}},  // crayon 7
         {{{"newTransition_337", 2}, {"newTransition_338", 3}, {"newTransition_339", 8}, {"newTransition_340", 9}, {"newTransition_341", 10}, {"newTransition_342", 11}, {"newTransition_343", 14}}},  // crayon 11
         {{{"newTransition_344", 4}, {"newTransition_345", 10}, {"newTransition_347", 14}}},  // crayon 12
         {{{"newTransition_348", 1}, {"newTransition_349", 7}, {"newTransition_350", 10}, {"newTransition_351", 14}}},  // crayon 13
         {{{"newTransition_352", 5}, {"newTransition_353", 8}, {"newTransition_354", 13}, {"newTransition_355", 14}}},  // crayon 14
         {{{"newTransition_357", 5}, {"newTransition_358", 10}, {"newTransition_361", 14}}},  // crayon 10
         {{{"newTransition_362", 1}, {"newTransition_363", 6}, {"newTransition_364", 12}, {"newTransition_365", 14}}},  // crayon 8
         {{{"newTransition_366", 1}, {"newTransition_367", 7}, {"newTransition_368", 10}, {"newTransition_369", 13}, {"newTransition_370", 14}}},  // crayon 9
     }}},
    {30,
     {{
         {{{"newTransition_699", 5}, {"newTransition_700", 9}, {"newTransition_701", 13}, {"newTransition_702", 14}}},  // save
         {{{"newTransition_703", 5}, {"newTransition_704", 10}, {"newTransition_705", 14}}},  // crayon 2
         {{{"newTransition_706", 6}, {"newTransition_707", 9}, {"newTransition_710", 13}, {"newTransition_711", 14}}},  // crayon 3
         {{{"newTransition_712", 2}, {"newTransition_713", 8}, {"newTransition_714", 13}, {"newTransition_715", 14}}},  // crayon 1
         {{{"newTransition_716", 2}, {"newTransition_717", 7}, {"newTransition_718", 12}, {"newTransition_719", 14}}},  // crayon 4
         {{{"newTransition_719", 2}, {"newTransition_722", 6}, {"newTransition_723", 10}, {"newTransition_724", 14}}},  // crayon 5
         {{{"newTransition_725", 6}, {"newTransition_726", 11}, {"newTransition_727", 14}}},  // crayon 6
         {{{"newTransition_728", 4}, {"newTransition_729", 9}, {"newTransition_730", 12}, {"newTransition_731", 14}}},  // crayon 7
         {{{"newTransition_731", 1}, {"newTransition_732", 7}, {"newTransition_733", 8}, {"newTransition_734", 13}, {"newTransition_735", 14}}},  // crayon 11
         {{{"newTransition_736", 3}, {"newTransition_737", 7}, {"newTransition_738", 13}, {"newTransition_741", 14}}},  // crayon 12
         {{{"newTransition_742", 4}, {"newTransition_743", 7}, {"newTransition_744", 12}, {"newTransition_745", 14}}},  // crayon 13
         {{{"newTransition_746", 5}, {"newTransition_747", 8}, {"newTransition_748", 12}, {"newTransition_749", 14}}},  // crayon 14
         {{{"newTransition_750", 5}, {"newTransition_751", 7}, {"newTransition_752", 13}, {"newTransition_753", 14}}},  // crayon 10
         {{{"newTransition_755", 1}, {"newTransition_756", 4}, {"newTransition_757", 6}, {"newTransition_758", 12}, {"newTransition_759", 13}, {"newTransition_760", 14}}},  // crayon 8
         {{{"newTransition_761", 3}, {"newTransition_762", 8}, {"newTransition_763", 14}}},  // crayon 9
     }}},
    {31,
     {{
         {{{"newTransition_962", 1}, {"newTransition_963", 4}, {"newTransition_966", 8}, {"newTransition_967", 11}, {"newTransition_968", 14}}},  // save
         {{{"newTransition_969", 3}, {"newTransition_970", 7}, {"newTransition_971", 11}, {"newTransition_972", 14}}},  // crayon 2
         {{{"newTransition_973", 4}, {"newTransition_974", 10}, {"newTransition_977", 12}, {"newTransition_978", 14}}},  // crayon 3
         {{{"newTransition_979", 4}, {"newTransition_980", 10}, {"newTransition_981", 14}}},  // crayon 1
         {{{"newTransition_981", 2}, {"newTransition_982", 6}, {"newTransition_983", 10}, {"newTransition_984", 14}}},  // crayon 4
         {{{"newTransition_984", 2}, {"newTransition_985", 3}, {"newTransition_986", 8}, {"newTransition_987", 11}, {"newTransition_988", 14}}},  // crayon 5
         {{{"newTransition_989", 4}, {"newTransition_990", 8}, {"newTransition_991", 13}, {"newTransition_992", 14}}},  // crayon 6
         {{{"newTransition_993", 6}, {"newTransition_994", 11}, {"newTransition_995", 14}}},  // crayon 7
         {{{"newTransition_996", 4}, {"newTransition_997", 7}, {"newTransition_998", 11}, {"newTransition_999", 13}, {"newTransition_000", 14}}},  // crayon 11
         {{{"newTransition_000", 4}, {"newTransition_002", 7}, {"newTransition_003", 12}, {"newTransition_004", 14}}},  // crayon 12
         {{{"newTransition_005", 1}, {"newTransition_006", 3}, {"newTransition_007", 9}, {"newTransition_008", 13}, {"newTransition_009", 14}}},  // crayon 13
         {{{"newTransition_011", 4}, {"newTransition_012", 5}, {"newTransition_013", 11}, {"newTransition_014", 14}}},  // crayon 14
         {{{"newTransition_014", 2}, {"newTransition_015", 6}, {"newTransition_016", 12}, {"newTransition_017", 14}}},  // crayon 10
         {{{"newTransition_018", 4}, {"newTransition_019", 9}, {"newTransition_020", 14}}},  // crayon 8
         {{{"newTransition_021", 3}, {"newTransition_022", 7}, {"newTransition_023", 11}, {"newTransition_024", 14}}},  // crayon 9
     }}},
}};

}  // namespace

const PageMarkKeys* markKeysOf(int pageNumber) {
    if (pageNumber < 3 || pageNumber > 31) return nullptr;
    const PageMarkKeys& keys = kPages[static_cast<std::size_t>(pageNumber - 3)];
    assert(keys.pageNumber == pageNumber);
    return &keys;
}

std::string_view markTransitionKey(const PageMarkKeys& keys, int action, int mark) {
    assert(action >= 0 && action < kMarkActions && mark >= 1 && mark <= kCrayonCount);
    for (const KeyRun& run : keys.actions[static_cast<std::size_t>(action)])
        if (mark <= run.lastMark) return run.key;
    assert(false && "every action covers marks 1 to 14");
    return {};
}

int crayonAction(int crayon) {
    for (std::size_t i = 0; i < kCrayonWiringOrder.size(); ++i)
        if (kCrayonWiringOrder[i] == crayon) return static_cast<int>(i) + 1;
    assert(false && "crayons are 1 to 14");
    return kSaveAction;
}

}  // namespace book
