// @ts-check
// The settings (库版本, casts): drawn from the session, changed through it.
// Another edition refills the tree and the search.
import { $, element } from './dom.js';
import { refreshResults } from './search.js';
import { act, core, onAnswer } from './state.js';
import { fillTree, treeKey, treeShows } from './tree.js';

/** @typedef {import('./core.js').SettingsInfo} SettingsInfo */

// The settings: the editions and the devices as the core lists them.
/** @param {SettingsInfo} info */
export function renderSettings(info) {
  const edition = element('select');
  edition.id = 'setting-edition';
  for (const row of info.edition.values) edition.append(new Option(row.caption, row.name));
  const device = element('select');
  device.id = 'setting-device';
  let family = null;
  for (const row of info.device.values) {
    if (!row.family) { device.append(new Option(row.caption, row.name)); continue; }
    if (!family || family.label !== row.family) {
      family = element('optgroup');
      family.label = row.family;
      device.append(family);
    }
    family.append(new Option(row.caption, row.name));
  }
  const casts = element('input');
  casts.type = 'checkbox';
  casts.id = 'setting-casts';
  const editionLabel = element('label', '', '库版本 ');
  editionLabel.append(edition);
  const deviceLabel = element('label', '', '芯片 ');
  deviceLabel.append(device);
  const castsLabel = element('label');
  castsLabel.append(casts, ' 参数加类型转换');
  $('settings').replaceChildren(editionLabel, deviceLabel, castsLabel);
  $('settings').addEventListener('change', () => {
    act('settings', core().pageLines({ edition: edition.value, casts: casts.checked, device: device.value }));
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
    $('setting-device').value = answer.settings.device;
    $('setting-casts').checked = answer.settings.casts;
  }
  // Another edition or device: another tree, and other hits.
  if (treeShows() && treeShows() !== treeKey(answer.settings)) {
    fillTree(core().tree(answer.settings), treeKey(answer.settings));
    refreshResults();
  }
});
