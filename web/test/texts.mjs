// The page's texts: both languages hold the same keys with the same placeholders and the same
// marked words' tags; every key the page's HTML and scripts name is in the catalogue, and every
// text of the catalogue is used; the browser's language chooses Russian for Russian alone.
// Usage: node texts.mjs WEB-SOURCE-DIR
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { check, report } from "./tally.mjs";

const web = resolve(process.argv[2]);
const { LANGUAGES, TEXTS, browserLanguage, placeholders } = await import(pathToFileURL(join(web, "texts.js")));


const tags = (text) => [...text.matchAll(/<\/?(\w+)>/g)].map((match) => match[0]).join("");
check("a catalogue for each language and no other", JSON.stringify(Object.keys(TEXTS).sort()) === JSON.stringify([...LANGUAGES].sort()));
const keys = new Set(LANGUAGES.flatMap((code) => Object.keys(TEXTS[code])));
for (const key of keys) {
  for (const code of LANGUAGES) {
    const text = TEXTS[code][key];
    check(`${code} has ${key}`, typeof text === "string" && text.trim() !== "", JSON.stringify(text));
  }
  const [first, ...others] = LANGUAGES.map((code) => TEXTS[code][key] ?? "");
  for (const other of others) {
    check(`${key}: the same placeholders`, placeholders(first).join() === placeholders(other).join(), `${first} | ${other}`);
    check(`${key}: the same marked words`, tags(first) === tags(other), `${tags(first)} | ${tags(other)}`);
  }
}
// Only <code> and <kbd> are marked, each closed; the rest of a text is plain.
for (const code of LANGUAGES) {
  for (const [key, text] of Object.entries(TEXTS[code])) {
    const unmarked = text.replace(/<(code|kbd)>.*?<\/\1>/g, "");
    check(`${code} ${key}: no other markup`, !/<\/?(code|kbd)>|<[a-z]/i.test(unmarked), text);
  }
}

// The keys the page names: its HTML's data-text attributes, its scripts' t("...") calls and
// string literals that are keys; a key made as `prefix.${...}` uses every key under that prefix.
const html = readFileSync(join(web, "index.html"), "utf8");
const scripts = ["app.js", "check.js"].map((name) => readFileSync(join(web, name), "utf8")).join("\n");
const named = new Set([...html.matchAll(/data-text(?:-[a-z-]+)?="([^"]+)"/g)].map((match) => match[1]));
const called = new Set([...scripts.matchAll(/\b(?:t|said|words)\("([^"]+)"/g)].map((match) => match[1]));
const literals = new Set([...scripts.matchAll(/"([a-z]+(?:\.[A-Za-z]+)+|[a-z]+)"/g)].map((match) => match[1]).filter((key) => keys.has(key)));
const prefixes = [...scripts.matchAll(/`([a-z]+\.)\$\{/g)].map((match) => match[1]);
for (const key of [...named, ...called]) check(`the catalogue has ${key}, which the page names`, keys.has(key));
for (const key of keys) {
  const used = named.has(key) || called.has(key) || literals.has(key) || prefixes.some((prefix) => key.startsWith(prefix));
  check(`${key} is used`, used);
}

// The browser's preferred languages, first first.
for (const [languages, expected] of [
  [["ru-RU", "en-US"], "ru"],
  [["ru"], "ru"],
  [["RU-ru"], "ru"],
  [["en-US", "ru-RU"], "en"],
  [["uk-UA", "ru"], "en"],
  [["rue"], "en"],
  [["de-DE"], "en"],
  [[""], "en"],
  [[], "en"],
]) {
  check(`the browser's ${JSON.stringify(languages)}: ${expected}`, browserLanguage(languages) === expected, browserLanguage(languages));
}

console.log(`texts: ${keys.size} keys in ${LANGUAGES.join(", ")}`);
report();
