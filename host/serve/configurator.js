// The configurator page: the plug-ins and classes from /api/plugins, a form
// from the chosen class's schema (/api/form), a build on submit (/api/build),
// then the part in the viewer page, the report's box and messages, and the
// downloads. A message that names a key is shown next to that key's field.
// Texts from the server are inserted as text, never as markup.
(function () {
  'use strict';
  var $ = function (id) { return document.getElementById(id); };
  var catalog = [], form = null;

  function option(select, value, label) {
    var o = document.createElement('option');
    o.value = value;
    o.textContent = label;
    select.appendChild(o);
  }
  function getJson(url) {
    return fetch(url).then(function (r) {
      if (!r.ok) throw new Error(url + ': ' + r.status);
      return r.json();
    });
  }
  function fmt(v) { return (Math.round(v * 1000) / 1000).toString(); }

  function fillClasses() {
    var p = catalog[$('plugin').selectedIndex], select = $('class');
    select.textContent = '';
    (p ? p.classes : []).forEach(function (c) {
      option(select, String(c.class_type), c.class_type + '  ' + c['class']);
    });
    return loadForm();
  }

  function row(body, prefix, e) {
    var tr = document.createElement('tr');
    var key = document.createElement('td'), value = document.createElement('td'), meaning = document.createElement('td');
    key.className = 'key';
    value.className = 'value';
    key.textContent = e.key;
    var input = document.createElement('input');
    input.type = 'text';
    input.name = prefix + e.key;
    input.id = 'f-' + prefix + e.key;
    input.value = e.example;
    value.appendChild(input);
    value.appendChild(document.createTextNode(' ' + e.unit));
    var err = document.createElement('span');
    err.className = 'field-error';
    err.id = 'e-' + prefix + e.key;
    value.appendChild(err);
    meaning.className = 'meaning';
    meaning.textContent = e.meaning + (e.check ? ' (' + e.check + ')' : '');
    tr.appendChild(key);
    tr.appendChild(value);
    tr.appendChild(meaning);
    body.appendChild(tr);
  }

  // The form of the class chosen last; an answer for an earlier choice is
  // dropped. #form's data-loaded names the plug-in and class shown.
  var asked = 0;
  function loadForm() {
    var p = $('plugin').value, c = $('class').value, ask = ++asked;
    $('form').dataset.loaded = '';
    if (!p || !c) return Promise.resolve();
    return getJson('/api/form?plugin=' + encodeURIComponent(p) + '&class=' + encodeURIComponent(c)).then(function (f) {
      if (ask !== asked) return;
      form = f;
      $('description').textContent = f.description;
      var type = $('type');
      type.textContent = '';
      f.types.forEach(function (t) { option(type, t, t); });
      $('type-row').hidden = f.types.length === 0;
      $('keys').textContent = '';
      $('attrs').textContent = '';
      f.keys.forEach(function (e) { row($('keys'), 'k.', e); });
      (f.attributes || []).forEach(function (e) { row($('attrs'), 'a.', e); });
      $('form').dataset.loaded = p + '/' + c;
    });
  }

  function clearMessages() {
    $('messages').textContent = '';
    Array.prototype.forEach.call(document.querySelectorAll('.field-error'), function (s) { s.textContent = ''; });
  }

  // The field of the first form key a message names ("D=16", "diameter D must"), or null.
  function fieldFor(message) {
    if (!form) return null;
    var keys = form.keys.map(function (e) { return e.key; }).sort(function (a, b) { return b.length - a.length; });
    for (var i = 0; i < keys.length; ++i) {
      var k = keys[i].replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
      if (new RegExp('(^|[^A-Za-z0-9_])' + k + '(?![A-Za-z0-9_])').test(message)) return $('e-k.' + keys[i]);
    }
    return null;
  }

  function show(message, isError) {
    var at = isError ? fieldFor(message) : null;
    if (at) {
      at.textContent = (at.textContent ? at.textContent + ' ' : '') + message;
      return;
    }
    var li = document.createElement('li');
    li.textContent = message;
    if (isError) li.className = 'error';
    $('messages').appendChild(li);
  }

  function showResult(r) {
    clearMessages();
    var report = r.report || {};
    Object.keys(r.field_errors || {}).forEach(function (name) {
      var at = $('e-' + name);
      if (at) at.textContent = r.field_errors[name];
    });
    if (r.stopped) show(r.stopped, false);
    (report.errors || []).forEach(function (m) { show(m, true); });
    (report.notices || []).forEach(function (m) { show(m, false); });
    (report.warnings || []).forEach(function (m) { show(m, false); });
    var bodies = report.bodies || [];
    var low = null, high = null;
    bodies.forEach(function (b) {
      if (!b.box) return;
      low = low ? low.map(function (v, i) { return Math.min(v, b.box.min[i]); }) : b.box.min.slice();
      high = high ? high.map(function (v, i) { return Math.max(v, b.box.max[i]); }) : b.box.max.slice();
    });
    $('box').textContent = low ? 'Box ' + [0, 1, 2].map(function (i) { return fmt(high[i] - low[i]); }).join(' x ') + ' mm' : '';
    $('box').dataset.size = low ? JSON.stringify([0, 1, 2].map(function (i) { return high[i] - low[i]; })) : '';
    if (r.ok) {
      $('state').textContent = 'Built: ' + bodies.length + (bodies.length === 1 ? ' body' : ' bodies') +
        ((report.errors || []).length ? ', with errors' : '');
      ['step', 'glb', 'stl'].forEach(function (ext) { $('dl-' + ext).href = '/build/' + r.build + '/part.' + ext; });
      $('downloads').hidden = false;
      $('view').src = '/build/' + r.build + '/view';
    } else {
      var marked = Object.keys(r.field_errors || {}).length > 0;
      $('state').textContent = 'No part: ' + (r.stopped || (marked ? 'correct the marked values' : 'see the messages'));
      $('downloads').hidden = true;
      $('view').removeAttribute('src');
    }
    $('state').dataset.build = r.build === null ? '' : String(r.build);
    $('state').dataset.ok = r.ok ? 'true' : 'false';
  }

  $('form').addEventListener('submit', function (ev) {
    ev.preventDefault();
    var body = new URLSearchParams(new FormData($('form')));
    body.set('plugin', $('plugin').value);
    body.set('class', $('class').value);
    $('state').textContent = 'Building...';
    $('state').dataset.ok = '';
    fetch('/api/build', { method: 'POST', body: body }).then(function (r) { return r.json(); })
      .then(showResult)
      .catch(function (e) { $('state').textContent = 'The server did not answer: ' + e.message; });
  });
  $('plugin').addEventListener('change', fillClasses);
  $('class').addEventListener('change', loadForm);

  getJson('/api/plugins').then(function (list) {
    catalog = list;
    list.forEach(function (p) { option($('plugin'), p.plugin, p.plugin); });
    return fillClasses();
  }).catch(function (e) { $('state').textContent = 'The plug-ins could not be listed: ' + e.message; });
})();
