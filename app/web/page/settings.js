// @ts-check
// The settings (库版本, 芯片, casts): drawn from the session, changed through
// it, one setting at a time; the answer brings the tree and the hits they make.
import { $, element } from './dom.js';
import { act, onAnswer } from './state.js';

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
  $('settings').addEventListener('change', (/** @type {Event} */ event) => {
    act('settings', event.target === edition ? `edition=${edition.value}`
      : event.target === device ? `device=${device.value}` : `casts=${casts.checked ? 1 : 0}`);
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
  if (!edition) return;
  edition.value = answer.settings.edition;
  $('setting-device').value = answer.settings.device;
  $('setting-casts').checked = answer.settings.casts;
});
