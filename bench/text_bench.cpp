/*
 * Measures text layout through the FreeType shaper, once on short lines in many scripts and once
 * on wrapped paragraphs. Both benchmarks lay out their whole sample set before the timed loop, so
 * the first-use cost stays out of the result. The shaper lives across iterations, and the timed
 * loops therefore see it already warm.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/text/free_type_text_shaper.h"

namespace {

// One line in each of the game's languages, cycled to make the thousand lines.
const std::vector<std::string>& Lines() {
  // Built once, on the first call, so the calls inside the timed loop only return a reference.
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
      // Sixteen lines do not divide 1,000 evenly: 1,000 = 62 * 16 + 8, so the first eight are laid
      // out 63 times per iteration and the others 62.
      engine::TextLayout layout = shaper.Layout(Lines()[i % Lines().size()], style);
      glyphs += layout.glyphs.size();
      benchmark::DoNotOptimize(layout);
    }
  }
  // kIsRate divides the total by the measured time, so the totals must cover all iterations:
  // `glyphs` is never reset between them.
  state.counters["lines/s"] = benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["glyphs/s"] = benchmark::Counter(static_cast<double>(glyphs), benchmark::Counter::kIsRate);
}
BENCHMARK(LayoutThousandMixedLines)->Unit(benchmark::kMillisecond);

// A dialog-sized paragraph per language family, wrapped into a narrow box: shaping, direction and
// line breaking together.
const std::vector<std::string>& Paragraphs() {
  // Adjacent literals join into one string and only the commas separate entries, so this holds
  // four paragraphs; a missing comma would silently merge two.
  static const std::vector<std::string> paragraphs = {
      "The gang boss is waiting on the roof. Beat his guards, pick up the pipe by the door and "
      "hit him before the timer runs out to earn 3 stars and 500 coins.",
      "ينتظرك زعيم العصابة على السطح. اهزم حراسه والتقط الأنبوب عند الباب واضربه قبل انتهاء "
      "الوقت لتربح 3 نجوم و500 عملة في المستوى 12.",
      "หัวหน้าแก๊งรออยู่บนดาดฟ้า เอาชนะลูกน้องของเขา หยิบท่อเหล็กข้างประตูแล้วโจมตีเขาก่อนหมดเวลา "
      "เพื่อรับ 3 ดาวและ 500 เหรียญ",
      "ギャングのボスが屋上で待っている。手下を倒し、ドアのそばのパイプを拾って、時間切れになる前に"
      "ボスを倒せば星3つと500コインがもらえる。",
  };
  return paragraphs;
}

void LayoutWrappedParagraphs(benchmark::State& state) {
  engine::FreeTypeTextShaper shaper;
  engine::TextStyle style;
  style.wrapWidth = 360;
  for (const std::string& paragraph : Paragraphs()) shaper.Layout(paragraph, style);
  int lines = 0;
  for (auto _ : state) {
    for (const std::string& paragraph : Paragraphs()) {
      engine::TextLayout layout = shaper.Layout(paragraph, style);
      lines += layout.lineCount;
      benchmark::DoNotOptimize(layout);
    }
  }
  state.counters["paragraphs/s"] = benchmark::Counter(
      static_cast<double>(Paragraphs().size() * state.iterations()), benchmark::Counter::kIsRate);
  // A plain average, not a rate: if one pass over the four paragraphs gives 14 lines, the counter
  // shows 3.5 however many iterations ran.
  state.counters["lines/paragraph"] =
      static_cast<double>(lines) / static_cast<double>(Paragraphs().size() * state.iterations());
}
BENCHMARK(LayoutWrappedParagraphs)->Unit(benchmark::kMicrosecond);

}  // namespace
