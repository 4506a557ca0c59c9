// @ts-check
// The settings (库版本, casts): drawn from the session, changed through it.
// Another edition refills the tree and the search.
import { $, element } from './dom.js';
import { refreshResults } from './search.js';
import { act, core, onAnswer } from './state.js';
import { fillTree, treeShows } from './tree.js';

/** @typedef {import('./core.js').SettingsInfo} SettingsInfo */

const editionLabels = { classic: '经典', '2.3': 'V2.3' };

/** @param {SettingsInfo} info */
export function renderSettings(info) {
  const edition = element('select');
  edition.id = 'setting-edition';
  for (const value of info.edition.values)
    edition.append(new Option(editionLabels[/** @type {'classic'} */ (value)] ?? value, value));
  const casts = element('input');
  casts.type = 'checkbox';
  casts.id = 'setting-casts';
  const editionLabel = element('label', '', '库版本 ');
  editionLabel.append(edition);
  const castsLabel = element('label');
  castsLabel.append(casts, ' 参数加类型转换');
  $('settings').replaceChildren(editionLabel, castsLabel);
  $('settings').addEventListener('change', () => {
    act('settings', core().pageLines({ edition: edition.value, casts: casts.checked }));
  });
  $('settings-toggle').hidden = false;
  $('settings-toggle').addEventListener('click', () => {
    const open = $('settings').hidden;
    $('settings').hidden = !open;
    $('settings-toggle').setAttribute('aria-expanded', String(open));
  });
}

onAnswer((answer) => {
  const edition = $('setting-edition');
  if (edition) {
    edition.value = answer.settings.edition;
    $('setting-casts').checked = answer.settings.casts;
  }
  if (treeShows() && treeShows() !== answer.settings.edition) {
    fillTree(core().tree(answer.settings), answer.settings.edition);
    refreshResults();
  }
});
