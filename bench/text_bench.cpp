#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/text/free_type_text_shaper.h"

namespace {

// One line in each of the game's languages, cycled to make the thousand lines.
const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = {
      "Level complete! You earned 250 coins",
      "Niveau terminé ! Vous avez gagné 250 pièces",
      "Nível concluído! Você ganhou 250 moedas",
      "Level abgeschlossen! Du hast 250 Münzen verdient",
      "¡Nivel completado! Ganaste 250 monedas",
      "Level selesai! Kamu mendapat 250 koin",
      "Livello completato! Hai guadagnato 250 monete",
      "Уровень пройден! Вы заработали 250 монет",
      "レベルクリア！250コインを獲得しました",
      "اكتمل المستوى! لقد ربحت 250 عملة",
      "關卡完成！你獲得了 250 枚金幣",
      "关卡完成！你获得了 250 枚金币",
      "레벨 완료! 250 코인을 획득했습니다",
      "Seviye tamamlandı! 250 jeton kazandın",
      "ผ่านด่านแล้ว! คุณได้รับ 250 เหรียญ",
      "Poziom ukończony! Zdobyłeś 250 monet",
  };
  return lines;
}

void LayoutThousandMixedLines(benchmark::State& state) {
  engine::FreeTypeTextShaper shaper;
  engine::TextStyle style;
  style.wrapWidth = 320;
  for (const std::string& line : Lines()) shaper.Layout(line, style);  // fonts opened, atlas warm
  size_t glyphs = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      engine::TextLayout layout = shaper.Layout(Lines()[i % Lines().size()], style);
      glyphs += layout.glyphs.size();
      benchmark::DoNotOptimize(layout);
    }
  }
  state.counters["lines/s"] = benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["glyphs/s"] = benchmark::Counter(static_cast<double>(glyphs), benchmark::Counter::kIsRate);
}
BENCHMARK(LayoutThousandMixedLines)->Unit(benchmark::kMillisecond);

}  // namespace
